/*
 * Runs the order closing dialog in one of two forms, chosen by logic.pencere(): search by brand,
 * or by order number and customer. Typed text goes to the SiparisKapatma logic at each edit, and
 * leaving a field triggers the logic's exit check for it. The logic calls yenile() to bring the
 * widgets into line with its state, while m_yeniliyor keeps the signals this causes from being
 * taken for user input. The selected grid rows are passed on by secimAl(), so they are already in
 * the logic when the close button is pressed.
 */
#include "ui/orders/frmsipariskapatma.h"
#include "ui/common/grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bx::ui {

using orders::SiparisKapatma;

QLineEdit *TfrmSiparisKapatma::alan(const QString &ad, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setAccessibleName(ad);
    return e;
}

TfrmSiparisKapatma::TfrmSiparisKapatma(SiparisKapatma &logic, QWidget *parent) : QDialog(parent), m_logic(logic)
{
    const bool marka = logic.pencere() == SiparisKapatma::Pencere::Marka;
    setObjectName(marka ? QStringLiteral("frmSiparisKapatmaMarka") : QStringLiteral("frmSiparisKapatma"));
    setWindowTitle(QStringLiteral("Sipariş Kapatma"));
    setModal(true);
    resize(1100, 600);
    auto *kutu = new QVBoxLayout(this);
    auto *ust = new QGridLayout;
    int k = 0;
    // Adds a label, a field and a lookup button in three successive columns of row 0, with k as
    // the running column. The inner lambda copies sec, because the click comes long after the
    // constructor has returned.
    auto rehberli = [&](QLineEdit *&e, const QString &ad, const std::function<void()> &sec) {
        e = alan(ad, this);
        auto *b = new QPushButton(QStringLiteral("..."), this);
        b->setAccessibleName(ad + QStringLiteral(" Rehberi"));
        connect(b, &QPushButton::clicked, this, [this, sec] { guvenli(sec); });
        ust->addWidget(new QLabel(ad, this), 0, k++);
        ust->addWidget(e, 0, k++);
        ust->addWidget(b, 0, k++);
    };
    if (marka) {
        rehberli(edtMarka, QStringLiteral("Marka"), [this] { m_logic.markaSec(); });
        // textEdited is emitted for typing but not for setText(), so values written by yenile() do
        // not come back to the logic.
        connect(edtMarka, &QLineEdit::textEdited, this, [this](const QString &t) { m_logic.setMarka(t.trimmed()); });
        connect(edtMarka, &QLineEdit::editingFinished, this, [this] { guvenli([this] { m_logic.markaCikis(); }); });
    } else {
        rehberli(edtSiparisNo, QStringLiteral("Sipariş No"), [this] { m_logic.siparisNoSec(); });
        rehberli(edtCariKodu, QStringLiteral("Cari Kodu"), [this] { m_logic.cariKoduSec(); });
        connect(edtSiparisNo, &QLineEdit::textEdited, this, [this](const QString &t) { m_logic.setSiparisNo(t.trimmed()); });
        connect(edtCariKodu, &QLineEdit::textEdited, this, [this](const QString &t) { m_logic.setCariKodu(t.trimmed()); });
        connect(edtSiparisNo, &QLineEdit::editingFinished, this, [this] { guvenli([this] { m_logic.siparisNoCikis(); }); });
        connect(edtCariKodu, &QLineEdit::editingFinished, this, [this] { guvenli([this] { m_logic.cariKoduCikis(); }); });
    }
    cmbSube = new QComboBox(this);
    cmbSube->setAccessibleName(QStringLiteral("Şube Kodu"));
    ust->addWidget(new QLabel(QStringLiteral("Şube Kodu"), this), 0, k++);
    ust->addWidget(cmbSube, 0, k++);
    if (!marka) {
        chkBakiyeIslem = new QCheckBox(QStringLiteral("Sipariş Bakiye İşlemlerindekini getir"), this);
        chkBakiyeIslem->setAccessibleName(chkBakiyeIslem->text());
        ust->addWidget(chkBakiyeIslem, 1, 1, 1, 4);
        connect(chkBakiyeIslem, &QCheckBox::toggled, this, [this](bool on) { if (!m_yeniliyor) m_logic.bakiyeIslemleri = on; });
    }
    btnStoklariGetir = new QPushButton(QStringLiteral("Stokları Getir"), this);
    btnStoklariGetir->setAccessibleName(btnStoklariGetir->text());
    // Places the button under the branch combo, whose column is k - 1: 7 in the order form (two
    // fields of three columns, then label and combo) and 4 in the brand form.
    ust->addWidget(btnStoklariGetir, 1, k - 1);
    kutu->addLayout(ust);

    m_liste = SiparisKapatma::listDef();
    grid = new Grid(this);
    grid->setObjectName(QStringLiteral("grdSiparisKapatma"));
    grid->setList(&m_liste);
    // In this mode a click toggles one row and leaves the others selected.
    grid->view()->setSelectionMode(QAbstractItemView::MultiSelection);
    kutu->addWidget(grid, 1);
    btnSiparisleriKapat = new QPushButton(QStringLiteral("Siparişleri Kapat"), this);
    btnSiparisleriKapat->setAccessibleName(btnSiparisleriKapat->text());
    kutu->addWidget(btnSiparisleriKapat, 0, Qt::AlignRight);

    connect(cmbSube, &QComboBox::currentIndexChanged, this, [this](int i) { if (!m_yeniliyor) m_logic.setSeciliSube(i); });
    connect(btnStoklariGetir, &QPushButton::clicked, this, &TfrmSiparisKapatma::btnStoklariGetirClick);
    connect(btnSiparisleriKapat, &QPushButton::clicked, this, &TfrmSiparisKapatma::btnSiparisleriKapatClick);
    // setModel() on a Qt view creates a new selection model, so a later model change would need
    // this connection made again.
    connect(grid->view()->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { secimAl(); });
    m_logic.setView(this);
}

TfrmSiparisKapatma::~TfrmSiparisKapatma()
{
    m_logic.setView(nullptr);
}

void TfrmSiparisKapatma::guvenli(const std::function<void()> &is)
{
    try {
        is();
    } catch (const std::exception &e) {
        if (m_hata) m_hata(e);
    }
}

// Keeps the order in which rows were chosen: rows already in the logic's selection come first in
// their old order, and new ones are appended. With a selection of 5, 2 and rows 2, 5, 7 now
// marked, the result is 5, 2, 7; unmarking 5 then gives 2, 7.
void TfrmSiparisKapatma::secimAl()
{
    if (m_yeniliyor) return;
    QList<int> rows;
    for (const QModelIndex &i : grid->view()->selectionModel()->selectedRows()) {
        // View rows are translated to rows of the source data, which the logic works with; rows
        // without a counterpart are skipped.
        const int r = grid->model()->sourceRow(i.row());
        if (r >= 0) rows << r;
    }
    QList<int> sirali;
    for (int r : m_logic.secim())
        if (rows.contains(r)) sirali << r;
    for (int r : rows)
        if (!sirali.contains(r)) sirali << r;
    m_logic.setSecim(sirali);
}

void TfrmSiparisKapatma::btnStoklariGetirClick()
{
    // The brand form has no such checkbox, so there the logic's value stays untouched.
    if (chkBakiyeIslem) m_logic.bakiyeIslemleri = chkBakiyeIslem->isChecked();
    m_logic.setSeciliSube(cmbSube->currentIndex());
    guvenli([this] { m_logic.stoklariGetir(); });
}

void TfrmSiparisKapatma::btnSiparisleriKapatClick()
{
    guvenli([this] { m_logic.siparisleriKapat(); });
}

void TfrmSiparisKapatma::odakla(Alan a)
{
    QLineEdit *e = a == Alan::SiparisNo ? edtSiparisNo : a == Alan::CariKodu ? edtCariKodu
                                                                             : edtMarka;
    // Each form creates just its own fields; the pointer is null when the requested field belongs
    // to the other form.
    if (e) e->setFocus();
}

void TfrmSiparisKapatma::yenile()
{
    m_yeniliyor = true;
    // Compared after trimming, so a field being typed in is not rewritten: with "12 " on screen
    // and "12" in the logic, the space and the cursor stay in place.
    if (edtSiparisNo && edtSiparisNo->text().trimmed() != m_logic.siparisNo()) edtSiparisNo->setText(m_logic.siparisNo());
    if (edtCariKodu && edtCariKodu->text().trimmed() != m_logic.cariKodu()) edtCariKodu->setText(m_logic.cariKodu());
    if (edtMarka && edtMarka->text().trimmed() != m_logic.marka()) edtMarka->setText(m_logic.marka());
    if (chkBakiyeIslem) chkBakiyeIslem->setChecked(m_logic.bakiyeIslemleri);
    if (cmbSube->count() != m_logic.subeKodlari().size()) {
        // clear() and addItems() change the current index themselves; without m_yeniliyor the
        // logic's chosen branch would be overwritten before it is restored below.
        cmbSube->clear();
        cmbSube->addItems(m_logic.subeKodlari());
    }
    cmbSube->setCurrentIndex(m_logic.seciliSube());
    // Compares pointers, so the grid is left alone while the logic still holds the same result
    // set.
    if (m_liste.rows != m_logic.satirlar()) {
        m_liste.rows = m_logic.satirlar() ? m_logic.satirlar() : std::make_shared<db::RowSet>();
        grid->reload();
    }
    m_yeniliyor = false;
}

// Makes Enter move to the next field as Tab does. Passing it to QDialog would press the default
// button, so that happens just when a button or the grid has the focus.
void TfrmSiparisKapatma::keyPressEvent(QKeyEvent *e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !qobject_cast<QPushButton *>(focusWidget())
        && focusWidget() != grid->view()) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace bx::ui
