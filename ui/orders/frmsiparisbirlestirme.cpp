/*
 * Connects the merge window's fields and grid to a logic object that holds the state and calls the
 * window back as its view. User input goes to the logic through signal handlers or, for the
 * delivery note fields, through ekrandanAl() just before a button's action; yenile() brings the
 * state back to the widgets. While it writes, m_yeniliyor stops the widgets' own signals from
 * being taken for user input. The constructor registers the window with the logic and the
 * destructor removes it, so the logic must outlive the window.
 */
#include "ui/orders/frmsiparisbirlestirme.h"
#include "db/dberror.h"
#include "ui/common/grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bx::ui {

using orders::SiparisBirlestirme;

TfrmSiparisBirlestirme::TfrmSiparisBirlestirme(SiparisBirlestirme &logic, QWidget *parent) : QDialog(parent), m_logic(logic)
{
    setObjectName(QStringLiteral("frmSiparisBirlestirme"));
    setWindowTitle(QStringLiteral("Sipariş Birleştirme"));
    setModal(true);
    resize(1200, 640);
    auto *kutu = new QVBoxLayout(this);
    auto *ust = new QGridLayout;
    edtSiparisNo = new QLineEdit(this);
    edtSiparisNo->setAccessibleName(QStringLiteral("Sipariş No"));
    btnSiparisRehber = new QPushButton(QStringLiteral("..."), this);
    btnSiparisRehber->setAccessibleName(QStringLiteral("Sipariş Rehberi"));
    edtCariKodu = new QLineEdit(this);
    edtCariKodu->setAccessibleName(QStringLiteral("Cari Kodu"));
    btnCariRehber = new QPushButton(QStringLiteral("..."), this);
    btnCariRehber->setAccessibleName(QStringLiteral("Cari Rehberi"));
    cmbSube = new QComboBox(this);
    cmbSube->setAccessibleName(QStringLiteral("Şube Kodu"));
    chkBakiyeIslem = new QCheckBox(QStringLiteral("Sipariş Bakiye İşlemlerindekini getir"), this);
    chkBakiyeIslem->setAccessibleName(chkBakiyeIslem->text());
    btnStoklariGetir = new QPushButton(QStringLiteral("Stokları Getir"), this);
    btnStoklariGetir->setAccessibleName(btnStoklariGetir->text());
    ust->addWidget(new QLabel(QStringLiteral("Sipariş No"), this), 0, 0);
    ust->addWidget(edtSiparisNo, 0, 1);
    ust->addWidget(btnSiparisRehber, 0, 2);
    ust->addWidget(new QLabel(QStringLiteral("Cari Kodu"), this), 0, 3);
    ust->addWidget(edtCariKodu, 0, 4);
    ust->addWidget(btnCariRehber, 0, 5);
    ust->addWidget(new QLabel(QStringLiteral("Şube Kodu"), this), 0, 6);
    ust->addWidget(cmbSube, 0, 7);
    ust->addWidget(chkBakiyeIslem, 1, 1, 1, 4);
    ust->addWidget(btnStoklariGetir, 1, 7);
    kutu->addLayout(ust);

    m_liste = SiparisBirlestirme::listDef();
    grid = new Grid(this);
    grid->setObjectName(QStringLiteral("grdSiparisBirlestirme"));
    grid->setList(&m_liste);
    // A plain click adds or removes a row here, and secimAl() keeps the order of those clicks.
    grid->view()->setSelectionMode(QAbstractItemView::MultiSelection);
    kutu->addWidget(grid, 1);

    auto *alt = new QHBoxLayout;
    edtIrsaliyeNo = new QLineEdit(this);
    edtIrsaliyeNo->setAccessibleName(QStringLiteral("İrsaliye No"));
    edtIrsaliyeNo->setMaxLength(15);
    edtTarih = new QDateEdit(this);
    edtTarih->setAccessibleName(QStringLiteral("Tarih"));
    edtTarih->setCalendarPopup(true);
    edtTarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edtSeri = new QLineEdit(this);
    edtSeri->setAccessibleName(QStringLiteral("Seri"));
    edtSeri->setMaxLength(1);
    edtSeri->setMaximumWidth(40);
    chkBasim = new QCheckBox(QStringLiteral("Basım"), this);
    chkBasim->setAccessibleName(QStringLiteral("Basım"));
    lblSecim = new QLabel(this);
    lblSecim->setAccessibleName(QStringLiteral("Seçilenlerin Tutarı"));
    btnIrsaliyeOlustur = new QPushButton(QStringLiteral("İrsaliye Oluştur"), this);
    btnIrsaliyeOlustur->setAccessibleName(btnIrsaliyeOlustur->text());
    alt->addWidget(new QLabel(QStringLiteral("İrsaliye No"), this));
    alt->addWidget(edtIrsaliyeNo);
    alt->addWidget(new QLabel(QStringLiteral("Tarih"), this));
    alt->addWidget(edtTarih);
    alt->addWidget(edtSeri);
    alt->addWidget(chkBasim);
    alt->addStretch();
    alt->addWidget(lblSecim);
    alt->addWidget(btnIrsaliyeOlustur);
    kutu->addLayout(alt);

    // textEdited fires for typing only, not for setText(), so yenile() can write these two fields
    // without a guard; the combo and check boxes below signal both and test m_yeniliyor.
    connect(edtSiparisNo, &QLineEdit::textEdited, this, [this](const QString &t) { guvenli([&] { m_logic.setSiparisNo(t.trimmed()); }); });
    connect(edtCariKodu, &QLineEdit::textEdited, this, [this](const QString &t) { guvenli([&] { m_logic.setCariKodu(t.trimmed()); }); });
    connect(edtSiparisNo, &QLineEdit::editingFinished, this, [this] { guvenli([this] { m_logic.siparisNoCikis(); }); });
    connect(edtCariKodu, &QLineEdit::editingFinished, this, [this] { guvenli([this] { m_logic.cariKoduCikis(); }); });
    connect(btnSiparisRehber, &QPushButton::clicked, this, [this] { guvenli([this] { m_logic.siparisNoSec(); }); });
    connect(btnCariRehber, &QPushButton::clicked, this, [this] { guvenli([this] { m_logic.cariKoduSec(); }); });
    connect(cmbSube, &QComboBox::currentIndexChanged, this, [this](int i) { if (!m_yeniliyor) m_logic.setSeciliSube(i); });
    connect(chkBakiyeIslem, &QCheckBox::toggled, this, [this](bool on) { if (!m_yeniliyor) m_logic.bakiyeIslemleri = on; });
    connect(btnStoklariGetir, &QPushButton::clicked, this, &TfrmSiparisBirlestirme::btnStoklariGetirClick);
    connect(btnIrsaliyeOlustur, &QPushButton::clicked, this, &TfrmSiparisBirlestirme::btnIrsaliyeOlusturClick);
    // Belongs to the selection model in place now: a view gets a new one whenever its model is
    // set, and this connection would then have to be made again.
    connect(grid->view()->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { secimAl(); });
    // Last, because from here the logic may call the view, and those calls use the widgets and the
    // list.
    m_logic.setView(this);
}

TfrmSiparisBirlestirme::~TfrmSiparisBirlestirme()
{
    m_logic.setView(nullptr);
}

// Reports a failure of the logic through m_hata instead of letting it leave the Qt slot.
void TfrmSiparisBirlestirme::guvenli(const std::function<void()> &is)
{
    try {
        is();
    } catch (const std::exception &e) {
        if (m_hata) m_hata(e);
    }
}

// The delivery note fields have no change handler, so both buttons must call this before the logic
// acts; the order and customer codes are already there from typing.
void TfrmSiparisBirlestirme::ekrandanAl()
{
    m_logic.irsaliyeNo = edtIrsaliyeNo->text().trimmed();
    m_logic.tarih = edtTarih->date();
    m_logic.seri = edtSeri->text();
    m_logic.basim = chkBasim->isChecked();
    m_logic.bakiyeIslemleri = chkBakiyeIslem->isChecked();
    m_logic.setSeciliSube(cmbSube->currentIndex());
}

void TfrmSiparisBirlestirme::secimAl()
{
    // A reload during yenile() can change the selection, and passing that on would overwrite the
    // logic's.
    if (m_yeniliyor) return;
    // Rows in the order they were selected.
    QList<int> rows;
    for (const QModelIndex &i : grid->view()->selectionModel()->selectedRows()) {
        // The view's row number need not be the list's, so it is mapped back; a negative result is
        // left out.
        const int r = grid->model()->sourceRow(i.row());
        if (r >= 0) rows << r;
    }
    // selectedRows() promises no click order, so the logic's previous order is kept for rows still
    // selected and new rows go at the end: with 5, 2 stored and 1, 2 now selected the result is 2,
    // 1.
    QList<int> sirali;
    for (int r : m_logic.secim())
        if (rows.contains(r)) sirali << r;
    for (int r : rows)
        if (!sirali.contains(r)) sirali << r;
    m_logic.setSecim(sirali);
}

void TfrmSiparisBirlestirme::btnStoklariGetirClick()
{
    ekrandanAl();
    guvenli([this] { m_logic.stoklariGetir(); });
}

void TfrmSiparisBirlestirme::btnIrsaliyeOlusturClick()
{
    ekrandanAl();
    guvenli([this] { m_logic.irsaliyeOlustur(); });
}

void TfrmSiparisBirlestirme::odakla(Alan alan)
{
    QWidget *w = alan == Alan::SiparisNo ? edtSiparisNo : alan == Alan::CariKodu ? static_cast<QWidget *>(edtCariKodu)
                                                                                 : edtIrsaliyeNo;
    w->setFocus();
}

void TfrmSiparisBirlestirme::yenile()
{
    m_yeniliyor = true;
    // Compared trimmed, as the logic gets the text trimmed: after typing "AB " it holds "AB", and
    // rewriting the field would take the blank away in mid-entry.
    if (edtSiparisNo->text().trimmed() != m_logic.siparisNo()) edtSiparisNo->setText(m_logic.siparisNo());
    if (edtCariKodu->text().trimmed() != m_logic.cariKodu()) edtCariKodu->setText(m_logic.cariKodu());
    if (cmbSube->count() != m_logic.subeKodlari().size()) {
        cmbSube->clear();
        cmbSube->addItems(m_logic.subeKodlari());
    }
    // Set after the refill, since clear() and addItems() move the index to -1 and then 0.
    cmbSube->setCurrentIndex(m_logic.seciliSube());
    chkBakiyeIslem->setChecked(m_logic.bakiyeIslemleri);
    edtIrsaliyeNo->setText(m_logic.irsaliyeNo);
    edtTarih->setDate(m_logic.tarih);
    edtSeri->setText(m_logic.seri);
    chkBasim->setChecked(m_logic.basim);
    const db::RowSetPtr satirlar = m_logic.satirlar();
    // Pointers are compared, not contents: the grid reloads when the logic hands over another row
    // set, and a null one becomes an empty list.
    if (m_liste.rows != satirlar) {
        m_liste.rows = satirlar ? satirlar : std::make_shared<db::RowSet>();
        grid->reload();
    }
    lblSecim->setText(m_logic.secimEtiketi());
    m_yeniliyor = false;
}

void TfrmSiparisBirlestirme::kontrolFisiYazdir(const QString &irsaliyeNo, const QString &cariKod)
{
    // The printing function is optional; without it the logic gets an exception instead of a
    // silent return.
    if (!m_kontrolFisi) throw util::Error(QStringLiteral("Kontrol fişi bu kurulumda basılamıyor."));
    m_kontrolFisi(irsaliyeNo, cariKod);
}

// Buttons and the grid are left out, so that Enter there gets QDialog's normal handling.
void TfrmSiparisBirlestirme::keyPressEvent(QKeyEvent *e)
{
    // Enter moves to the next field, as on every data-entry screen.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !qobject_cast<QPushButton *>(focusWidget())
        && focusWidget() != grid->view()) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace bx::ui
