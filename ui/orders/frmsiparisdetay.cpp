/*
 * Shows one order in a modal dialog and passes the user's actions to the SiparisDetay logic, which
 * answers through the view interface the dialog implements. The constructor builds the widgets and
 * then attaches the dialog as the view; siparisAc() asks the logic to load an order, and
 * yuklendi() copies the logic's state to the screen. In the other direction, ekrandanAl() copies
 * the transfer inputs into the logic before a transfer starts. Operations on the logic run inside
 * guvenli(), which hands exceptions to the error callback and then closes the dialog if kapat()
 * was called meanwhile.
 */
#include "ui/orders/frmsiparisdetay.h"
#include "db/values.h"
#include "orders/netsisaktarim.h"
#include "ui/common/grid.h"
#include "ui/orders/frmstokguncelleme.h"
#include "util/formats.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace bx::ui {

using orders::NetsisAktarim;
using orders::SiparisDetay;

namespace {

// The name is trimmed because a label such as "Şube / Depo " ends in a space, which is kept out of
// the accessible name and the object name.
QLineEdit *salt(QWidget *parent, const QString &ad)
{
    auto *e = new QLineEdit(parent);
    e->setReadOnly(true);
    e->setAccessibleName(ad.trimmed());
    e->setObjectName(ad.trimmed());
    return e;
}

// The totals and the finance amounts share this format; the section after the semicolon applies to
// negative values and puts the minus sign in front.
QString tutar(double v) { return util::formatFloat(QStringLiteral(",0.00;-,0.00"), v); }

} // namespace

// The read-only fields come from small tables that hold the addresses of the member pointers, so
// one loop can create a field and store it in its member. The logic is kept by reference and must
// outlive the dialog, because the destructor calls it once more.
TfrmSiparisDetay::TfrmSiparisDetay(SiparisDetay &logic, QWidget *parent) : QDialog(parent), m_logic(logic)
{
    setObjectName(QStringLiteral("frmSiparisDetay"));
    setWindowTitle(QStringLiteral("Sipariş Detay"));
    setModal(true);
    resize(1200, 720);
    auto *kutu = new QVBoxLayout(this);

    auto *bilgi = new QGroupBox(QStringLiteral("Sipariş Bilgileri"), this);
    auto *bf = new QGridLayout(bilgi);
    // A label sits at (r, c) and its field at c + 1, so c is 0, 2 or 4. "Sevk" at row 3, column 2
    // has its field in column 3; columns 0 and 1 of that row are left free for the delivery type
    // combo added below.
    const struct {
        QLineEdit **e;
        const char *ad;
        int r, c;
    } alanlar[] = {
        {&edtSiparisNo, "Sipariş No", 0, 0},
        {&edtCariKodu, "Cari Kodu", 0, 2},
        {&edtCariIsim, "Cari İsim", 0, 4},
        {&edtTarih, "Tarih", 1, 0},
        {&edtPlasiyer, "Plasiyer", 1, 2},
        {&edtPlasiyerKodu, "Plasiyer Kodu", 1, 4},
        {&edtNot, "Not:", 2, 0},
        {&edtSevk, "Sevk", 3, 2},
        {&edtSubeDepo, "Şube / Depo ", 3, 4},
    };
    for (const auto &a : alanlar) {
        *a.e = salt(bilgi, QString::fromUtf8(a.ad));
        bf->addWidget(new QLabel(QString::fromUtf8(a.ad), bilgi), a.r, a.c);
        // The note field starts in column 1 and spans 5 columns, so it reaches column 5, the last
        // one of the group.
        bf->addWidget(*a.e, a.r, a.c + 1, 1, a.e == &edtNot ? 5 : 1);
    }
    cmbSevkiyatTipi = new QComboBox(bilgi);
    cmbSevkiyatTipi->setAccessibleName(QStringLiteral("Sevkiyat Tipi"));
    cmbSevkiyatTipi->addItem(QStringLiteral("NORMAL SEVKİYAT"), QStringLiteral("N"));
    cmbSevkiyatTipi->addItem(QStringLiteral("ACİL SEVKİYAT"), QStringLiteral("A"));
    cmbSevkiyatTipi->setEnabled(false);
    bf->addWidget(new QLabel(QStringLiteral("Sevkiyat Tipi"), bilgi), 3, 0);
    bf->addWidget(cmbSevkiyatTipi, 3, 1);
    kutu->addWidget(bilgi);

    m_liste = SiparisDetay::kalemListesi();
    grid = new Grid(this);
    grid->setObjectName(QStringLiteral("grdSiparisDetay"));
    // The grid receives the address of m_liste, so yuklendi() can exchange m_liste.rows and call
    // reload() without setting the list again.
    grid->setList(&m_liste);
    grid->setContextMenuHook([this](QMenu &m, int row) { menuKur(m, row); });
    connect(grid, &Grid::rowChosen, this, [this](int row) { guvenli([this, row] { m_logic.satirDegistir(row); }); });
    kutu->addWidget(grid, 1);

    auto *alt = new QHBoxLayout;
    auto *toplam = new QGroupBox(QStringLiteral("Alt Toplamlar"), this);
    auto *tf = new QFormLayout(toplam);
    const struct {
        QLineEdit **e;
        const char *ad;
    } toplamlar[] = {{&edtBrutTutar, "Brüt Tutar"}, {&edtIskonto, "İskonto"}, {&edtAraToplam, "Ara Toplam"}, {&edtKDV, "KDV"}, {&edtGenelToplam, "Genel Toplam"}};
    for (const auto &t : toplamlar) {
        *t.e = salt(toplam, QString::fromUtf8(t.ad));
        (*t.e)->setAlignment(Qt::AlignRight);
        tf->addRow(QString::fromUtf8(t.ad), *t.e);
    }
    alt->addWidget(toplam);

    auto *finans = new QGroupBox(QStringLiteral("Finans"), this);
    auto *ff = new QFormLayout(finans);
    const struct {
        QLineEdit **e;
        const char *ad;
    } finanslar[] = {{&edtBorc, "Borç"}, {&edtAlacak, "Alacak"}, {&edtBakiye, "Bakiye"}};
    for (const auto &t : finanslar) {
        *t.e = salt(finans, QString::fromUtf8(t.ad));
        (*t.e)->setAlignment(Qt::AlignRight);
        ff->addRow(QString::fromUtf8(t.ad), *t.e);
    }
    auto *puan = new QHBoxLayout;
    edtPuan = salt(finans, QStringLiteral("PUAN"));
    edtPuan->setMaximumWidth(60);
    btnYaslandirma = new QToolButton(finans);
    btnYaslandirma->setText(QStringLiteral("..."));
    btnYaslandirma->setToolTip(QStringLiteral("Borç Yaşlandırma Listesi"));
    btnYaslandirma->setAccessibleName(QStringLiteral("Borç Yaşlandırma Listesi"));
    // Stays disabled until setYaslandirma() supplies a callback.
    btnYaslandirma->setEnabled(false);
    puan->addWidget(edtPuan);
    puan->addWidget(btnYaslandirma);
    puan->addStretch();
    ff->addRow(QStringLiteral("PUAN"), puan);
    connect(btnYaslandirma, &QToolButton::clicked, this,
            [this] { yaslandirmaGoster(m_logic.baslikMetin(QStringLiteral("cari_kodu"))); });
    alt->addWidget(finans);

    grpNetsis = new QGroupBox(QStringLiteral("Netsis Bilgi Ekranı"), this);
    auto *nf = new QGridLayout(grpNetsis);
    edtNetsisNo = new QLineEdit(grpNetsis);
    edtNetsisNo->setAccessibleName(QStringLiteral("Sipariş No"));
    edtNetsisNo->setObjectName(QStringLiteral("edtNetsisNo"));
    edtNetsisNo->setMaxLength(SiparisDetay::kNetsisNoUzunluk);
    edtNetsisTarih = new QDateEdit(grpNetsis);
    edtNetsisTarih->setAccessibleName(QStringLiteral("Tarih"));
    edtNetsisTarih->setCalendarPopup(true);
    edtNetsisTarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edtSeri = new QLineEdit(grpNetsis);
    edtSeri->setAccessibleName(QStringLiteral("Seri"));
    edtSeri->setMaxLength(1);
    edtSeri->setMaximumWidth(40);
    chkBasim = new QCheckBox(QStringLiteral("Basım"), grpNetsis);
    chkBasim->setAccessibleName(QStringLiteral("Basım"));
    cmbPlasiyer = new QComboBox(grpNetsis);
    cmbPlasiyer->setAccessibleName(QStringLiteral("Plasiyer Kodu"));
    memCevap = new QPlainTextEdit(grpNetsis);
    memCevap->setAccessibleName(QStringLiteral("Cevap"));
    memCevap->setMaximumHeight(60);
    // QPlainTextEdit has no maximum length of its own, so longer text is cut here. setPlainText()
    // emits textChanged again, but by then the text has exactly the permitted size and the second
    // pass changes nothing.
    connect(memCevap, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = memCevap->toPlainText();
        if (t.size() > SiparisDetay::kCevapUzunluk) memCevap->setPlainText(t.left(SiparisDetay::kCevapUzunluk));
    });
    nf->addWidget(new QLabel(QStringLiteral("Sipariş No"), grpNetsis), 0, 0);
    nf->addWidget(edtNetsisNo, 0, 1);
    nf->addWidget(new QLabel(QStringLiteral("Tarih"), grpNetsis), 0, 2);
    nf->addWidget(edtNetsisTarih, 0, 3);
    nf->addWidget(edtSeri, 0, 4);
    nf->addWidget(chkBasim, 0, 5);
    auto *plsEtiket = new QLabel(QStringLiteral("Plasiyer Kodu"), grpNetsis);
    nf->addWidget(plsEtiket, 1, 0);
    nf->addWidget(cmbPlasiyer, 1, 1, 1, 3);
    nf->addWidget(new QLabel(QStringLiteral("Cevap"), grpNetsis), 2, 0);
    nf->addWidget(memCevap, 2, 1, 1, 5);
    auto *dugmeler = new QHBoxLayout;
    btnNetsiseAktar = new QPushButton(QStringLiteral("Netsis'e Aktar"), grpNetsis);
    btnMuhasebeOnay = new QPushButton(QStringLiteral("Muhasebe Onay"), grpNetsis);
    btnSiparisiSil = new QPushButton(QStringLiteral("Siparişi Sil"), grpNetsis);
    for (QPushButton *b : {btnNetsiseAktar, btnMuhasebeOnay, btnSiparisiSil}) {
        b->setAccessibleName(b->text());
        // Push buttons in a QDialog are autoDefault, so without this Enter in a line edit could
        // press one of them and start a transfer, an approval or a deletion.
        b->setAutoDefault(false);
        dugmeler->addWidget(b);
    }
    nf->addLayout(dugmeler, 3, 0, 1, 6);
    alt->addWidget(grpNetsis, 1);
    kutu->addLayout(alt);

    connect(btnNetsiseAktar, &QPushButton::clicked, this, &TfrmSiparisDetay::btnNetsiseAktarClick);
    connect(btnMuhasebeOnay, &QPushButton::clicked, this, &TfrmSiparisDetay::btnMuhasebeOnayClick);
    connect(btnSiparisiSil, &QPushButton::clicked, this, &TfrmSiparisDetay::btnSiparisiSilClick);

    // The view is attached after the widgets exist, because the view methods write to them without
    // checking for null.
    m_logic.setView(this);
    btnSiparisiSil->setVisible(m_logic.siparisSilGorunur());
    btnMuhasebeOnay->setVisible(m_logic.muhasebeOnayGorunur());
    plsEtiket->setVisible(m_logic.plasiyerGorunur());
    cmbPlasiyer->setVisible(m_logic.plasiyerGorunur());
}

TfrmSiparisDetay::~TfrmSiparisDetay()
{
    // The logic outlives the dialog and must not keep a pointer to a destroyed view.
    m_logic.setView(nullptr);
}

void TfrmSiparisDetay::setYaslandirma(std::function<void(const QString &)> f)
{
    m_yaslandirma = std::move(f);
    btnYaslandirma->setEnabled(bool(m_yaslandirma));
}

// If ac() throws a std::exception, guvenli() catches it before the assignment takes place and ok
// stays false, so the caller sees a failed load as a result and not as an exception.
bool TfrmSiparisDetay::siparisAc(qint64 siparisNo)
{
    bool ok = false;
    guvenli([&] { ok = m_logic.ac(siparisNo); });
    return ok;
}

// Redraws the whole form from the logic, including the transfer inputs: text typed there that
// ekrandanAl() has not yet copied is replaced. The answer box memCevap is left as it is.
void TfrmSiparisDetay::yuklendi()
{
    auto b = [this](const char *f) { return m_logic.baslikMetin(QString::fromLatin1(f)); };
    auto para = [this](const char *f) { return tutar(db::asFloat(m_logic.baslik(QString::fromLatin1(f)))); };
    edtSiparisNo->setText(b("siparis_no"));
    edtCariKodu->setText(b("cari_kodu"));
    edtCariIsim->setText(b("cari_isim"));
    // In this notation "nn" stands for minutes, since "mm" is already the month.
    edtTarih->setText(util::formatDateTime(QStringLiteral("dd.mm.yyyy hh:nn"), db::asDateTime(m_logic.baslik(QStringLiteral("tarih")))));
    edtPlasiyer->setText(b("plasiyermi"));
    edtPlasiyerKodu->setText(b("plasiyer_kodu"));
    edtNot->setText(b("siparis_not"));
    // A value outside the two choices is shown as it is.
    while (cmbSevkiyatTipi->count() > 2) cmbSevkiyatTipi->removeItem(2);
    int sevk = cmbSevkiyatTipi->findData(b("SEVKTIPI"));
    // Any extra entry from the previous order was removed above, so the new one lands at index 2.
    // With "N" the search gives 0 and nothing is added; with an empty value sevk stays -1 and the
    // combo shows no selection.
    if (sevk < 0 && !b("SEVKTIPI").isEmpty()) {
        cmbSevkiyatTipi->addItem(m_logic.sevkiyatTipiMetni(), b("SEVKTIPI"));
        sevk = 2;
    }
    cmbSevkiyatTipi->setCurrentIndex(sevk);
    edtSevk->setText(b("SEVKFIRMA"));
    // Without a loaded header the field is left empty; otherwise it would show a lone " / ".
    edtSubeDepo->setText(m_logic.baslikVar() ? b("SUBE_KODU") + QStringLiteral(" / ") + b("DEPO_KODU") : QString());
    edtBrutTutar->setText(para("brut_toplam"));
    edtIskonto->setText(para("iskonto"));
    edtAraToplam->setText(para("aratoplam"));
    edtKDV->setText(para("kdv"));
    edtGenelToplam->setText(para("genel_toplam"));
    edtBorc->setText(tutar(m_logic.borc()));
    edtAlacak->setText(tutar(m_logic.alacak()));
    edtBakiye->setText(tutar(m_logic.bakiye()));
    edtPuan->setText(m_logic.puan());
    // The rows pointer is never left null: an order without lines gets an empty row set. reload()
    // has to follow, because the grid is not told about the exchange in any other way here.
    m_liste.rows = m_logic.kalemler() ? m_logic.kalemler() : std::make_shared<db::RowSet>();
    grid->reload();

    edtNetsisNo->setText(m_logic.netsisNo);
    edtNetsisTarih->setDate(m_logic.tarih);
    edtSeri->setText(m_logic.seri);
    chkBasim->setChecked(m_logic.basim);
    // The list is filled once, while the combo is still empty; later loads just select another
    // entry.
    if (m_logic.plasiyerGorunur() && cmbPlasiyer->count() == 0 && m_logic.plasiyerler()) {
        const db::RowSet &p = *m_logic.plasiyerler();
        for (int r = 0; r < p.rowCount(); ++r) {
            const QString kod = db::asText(p.at(r, p.indexOf(QStringLiteral("PLASIYER_KODU"))));
            // The code is stored as item data and the text is for display: code "07" with
            // description "Merkez" appears as "07 - Merkez" and is found again by "07".
            cmbPlasiyer->addItem(kod + QStringLiteral(" - ") + db::asText(p.at(r, p.indexOf(QStringLiteral("ACIKLAMA")))), kod);
        }
    }
    // An unknown code gives -1 from findData(), which clears the selection.
    cmbPlasiyer->setCurrentIndex(cmbPlasiyer->findData(m_logic.plasiyerKodu));
}

// Counterpart of the transfer part of yuklendi(). It must run before an operation that reads these
// values, since edits in the fields are not sent to the logic as they are typed.
void TfrmSiparisDetay::ekrandanAl()
{
    m_logic.netsisNo = edtNetsisNo->text().trimmed();
    m_logic.tarih = edtNetsisTarih->date();
    m_logic.seri = edtSeri->text();
    m_logic.basim = chkBasim->isChecked();
    // With no entry selected, currentData() is an invalid QVariant and the code becomes an empty
    // string.
    m_logic.plasiyerKodu = cmbPlasiyer->currentData().toString();
    m_logic.cevap = memCevap->toPlainText().left(SiparisDetay::kCevapUzunluk);
}

// Common wrapper for operations started from the form, so that a std::exception does not escape
// into Qt's event loop.
void TfrmSiparisDetay::guvenli(const std::function<void()> &is)
{
    try {
        is();
    } catch (const std::exception &e) {
        if (m_hata) m_hata(e);
    }
    // Checked after the operation has returned or failed, so accept() does not run while the logic
    // is still working. The flag is cleared first; otherwise the next operation on a reopened
    // dialog would close it again.
    if (m_kapat) {
        m_kapat = false;
        accept();
    }
}

void TfrmSiparisDetay::btnNetsiseAktarClick()
{
    // The inputs must be copied first: the transfer object is given just the logic and takes no
    // values from the widgets.
    ekrandanAl();
    guvenli([this] { NetsisAktarim(m_logic).calistir(); });
}

void TfrmSiparisDetay::btnMuhasebeOnayClick()
{
    guvenli([this] { m_logic.muhasebeOnay(); });
}
void TfrmSiparisDetay::btnSiparisiSilClick()
{
    guvenli([this] { m_logic.siparisiSil(); });
}

// Works on the grid's current row, read before the operation starts because the operation may
// reload the grid.
void TfrmSiparisDetay::satirSil()
{
    const int row = grid->currentRow();
    guvenli([this, row] { m_logic.satirSil(row); });
}

void TfrmSiparisDetay::menuKur(QMenu &menu, int row)
{
    QAction *a = menu.addAction(QStringLiteral("Satir Sil"), this, &TfrmSiparisDetay::satirSil);
    // A negative row means the menu was opened outside the lines, so there is nothing to delete.
    a->setEnabled(row >= 0);
}

void TfrmSiparisDetay::kapat()
{
    // Closed once the running operation is over.
    m_kapat = true;
}

void TfrmSiparisDetay::yaslandirmaGoster(const QString &cariKod)
{
    if (m_yaslandirma) m_yaslandirma(cariKod);
}

// exec() blocks until the window is closed, so the logic that called this continues after the user
// has finished. The window borrows g, which the caller keeps alive meanwhile.
void TfrmSiparisDetay::stokGuncellemeAc(orders::StokGuncelleme &g)
{
    TfrmStokGuncelleme frm(g, this);
    frm.exec();
}

// The whole number is selected so that typing replaces it.
void TfrmSiparisDetay::numaraOdakla()
{
    edtNetsisNo->setFocus();
    edtNetsisNo->selectAll();
}

void TfrmSiparisDetay::irsaliyeAc(const QString &cariKod)
{
    if (m_irsaliye) m_irsaliye(cariKod);
}

} // namespace bx::ui
