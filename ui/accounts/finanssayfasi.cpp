/*
 * Builds six list tabs, carries clicks and tab changes to the two logic objects, then copies what
 * those hold into grids and read-only boxes. Cheques and points load from their own "Getir"
 * button, movements from "Cari Hesap Getir", while BA/BS, bank accounts and the aging load when
 * their tab is shown. The logic talks back through the view overrides, which either switch tabs
 * here or pass the request to a callback in m_b. Until setBaglantilar has run, those callbacks and
 * the error handler are empty. Tab position is the shared key: it selects the show action through
 * kSekmeler, and m_sessiz mutes that action during selection from code.
 */
#include "ui/accounts/finanssayfasi.h"

#include "dialogs/dialogs.h"
#include "signin/programuser.h"
#include "ui/accounts/frmhesapsifre.h"
#include "ui/accounts/listepaneli.h"
#include "ui/common/grid.h"
#include "util/formats.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace bx::ui {

using accounts::FinansSekme;

namespace {

// Position in this table is the tab's index, so it must keep the order of the addTab calls in the
// constructor: BABS is entry 3 and the fourth tab added. A new tab needs an entry here, an addTab
// at the same place, and a change to the literal 6 in sekmeIndeksi and sekmeGosterildi.
const FinansSekme kSekmeler[] = {FinansSekme::CariHareket, FinansSekme::Yaslandirma, FinansSekme::BeklemedekiEvrak,
                                 FinansSekme::BABS, FinansSekme::BankaHesaplari, FinansSekme::Puanlar};

QLineEdit *tutarKutusu(const QString &ad, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setAccessibleName(ad);
    e->setText(QStringLiteral("0,00"));
    e->setFixedWidth(140);
    return e;
}

} // namespace

FinansSayfasi::FinansSayfasi(accounts::CariHesap &hesap, accounts::Yaslandirma &yaslandirma, const signin::TProgramUser &user,
                             dialogs::Dialogs &dialogs, QWidget *parent)
    : QWidget(parent), m_hesap(hesap), m_yas(yaslandirma), m_user(user), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("finansSayfasi"));
    setAccessibleName(QStringLiteral("Finans"));
    auto *kutu = new QVBoxLayout(this);
    kutu->setContentsMargins(0, 0, 0, 0);
    // Created before the helper functions are called, because they use it as the parent of their
    // panels.
    sekmeler = new QTabWidget(this);
    sekmeler->setObjectName(QStringLiteral("finansSekmeleri"));
    kutu->addWidget(sekmeler);

    sekmeler->addTab(cariHareketSekmesi(), accounts::finansSekmeBasligi(FinansSekme::CariHareket));
    sekmeler->addTab(yaslandirmaSekmesi(), accounts::finansSekmeBasligi(FinansSekme::Yaslandirma));

    evraklar = new ListePaneli(accounts::CariHesap::cekSenetListDef(), dialogs, true, sekmeler);
    btnEvrakGetir = evraklar->dugme(QStringLiteral("Getir"));
    evraklar->ustSatir()->addStretch();
    // The only place that fills this list; showing the tab loads nothing.
    connect(btnEvrakGetir, &QPushButton::clicked, this, [this] { guvenli([this] { evraklar->setRows(m_hesap.btnEvrakGetirClick()); }); });
    sekmeler->addTab(evraklar, accounts::finansSekmeBasligi(FinansSekme::BeklemedekiEvrak));

    babs = new ListePaneli(accounts::CariHesap::babsListDef(), dialogs, true, sekmeler);
    sekmeler->addTab(babs, accounts::finansSekmeBasligi(FinansSekme::BABS));
    bankalar = new ListePaneli(accounts::CariHesap::bankaListDef(), dialogs, false, sekmeler);
    sekmeler->addTab(bankalar, accounts::finansSekmeBasligi(FinansSekme::BankaHesaplari));

    puanlar = new ListePaneli(accounts::CariHesap::puanListDef(), dialogs, true, sekmeler);
    btnPuan = puanlar->dugme(QStringLiteral("Getir"));
    puanlar->ustSatir()->addStretch();
    connect(btnPuan, &QPushButton::clicked, this, [this] { guvenli([this] { puanlar->setRows(m_hesap.BtnPuanClick()); }); });
    sekmeler->addTab(puanlar, accounts::finansSekmeBasligi(FinansSekme::Puanlar));

    // Has to follow the last addTab, since it looks up the points tab at index 5.
    ayarlarDegisti();
    // The aging tab stays hidden until the logic calls yaslandirmaSekmesiGorunur(true).
    sekmeler->setTabVisible(sekmeIndeksi(FinansSekme::Yaslandirma), false);
    // Connected last on purpose: adding the first tab already moves the current index from -1 to
    // 0, and an earlier connection would run a show action on a half-built page. Hiding the
    // current tab later also changes the index and so arrives here.
    connect(sekmeler, &QTabWidget::currentChanged, this, [this](int i) {
        if (!m_sessiz) sekmeGosterildi(i);
    });
}

FinansSayfasi::~FinansSayfasi() = default;

QWidget *FinansSayfasi::cariHareketSekmesi()
{
    hareketler = new ListePaneli(accounts::CariHesap::hareketListDef(), m_dialogs, true, sekmeler);
    btnCariHesap = hareketler->dugme(QStringLiteral("Cari Hesap Getir"));
    btnCariPrint = hareketler->dugme(QStringLiteral("Cari Hesap Yazdır"));
    btnOncekiSene = hareketler->dugme(QStringLiteral("Önceki Sene "));
    btnYaslandirma = hareketler->dugme(QStringLiteral("Yaşlandırma Hesapla"));
    hareketler->ustSatir()->addStretch();
    auto *toplamlar = new QHBoxLayout;
    edtBorcToplami = tutarKutusu(QStringLiteral("Borç Toplamı"), hareketler);
    edtAlacakToplami = tutarKutusu(QStringLiteral("Alacak Toplamı"), hareketler);
    edtBakiye = tutarKutusu(QStringLiteral("Bakiye"), hareketler);
    lblBakiye = new QLabel(m_hesap.bakiyeBasligi(), hareketler);
    lblBakiye->setObjectName(QStringLiteral("lblBakiye"));
    // The caption changes with the balance; reserving room for "Alacak Bakiye" plus 8 pixels keeps
    // the boxes beside it from shifting.
    lblBakiye->setMinimumWidth(lblBakiye->fontMetrics().horizontalAdvance(QStringLiteral("Alacak Bakiye")) + 8);
    lblBakiye->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    toplamlar->addWidget(new QLabel(QStringLiteral("Borç Toplamı"), hareketler));
    toplamlar->addWidget(edtBorcToplami);
    toplamlar->addWidget(new QLabel(QStringLiteral("Alacak Toplamı"), hareketler));
    toplamlar->addWidget(edtAlacakToplami);
    toplamlar->addWidget(lblBakiye);
    toplamlar->addWidget(edtBakiye);
    toplamlar->addStretch();
    hareketler->kutu()->insertLayout(1, toplamlar);
    // Read-only, in the order of the account, with tall headers.
    TableView *v = hareketler->grid()->view();
    v->setSortingEnabled(false);
    v->horizontalHeader()->setSectionsClickable(false);
    v->horizontalHeader()->setFixedHeight(40);
    // The clicked index belongs to the view, so row and column are translated to the model's
    // source row and list column before the logic sees them.
    connect(v, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) {
        const ListModel *m = hareketler->grid()->model();
        guvenli([&] { m_hesap.grdCarihareketViewCellDblClick(m->sourceRow(i.row()), m->listColumn(i.column())); });
    });
    connect(btnCariHesap, &QPushButton::clicked, this, [this] {
        guvenli([this] {
            // The order matters: the click does the reading, and the rows and totals are then
            // taken from m_hesap. If it throws, the next two lines are skipped and the previous
            // list and totals stay together on screen.
            m_hesap.btnCariHesapClick();
            hareketler->setRows(m_hesap.hareketler());
            toplamlariGoster();
        });
    });
    connect(btnCariPrint, &QPushButton::clicked, this, [this] { guvenli([this] { m_hesap.btnCariPrintClick(); }); });
    connect(btnOncekiSene, &QPushButton::clicked, this, [this] { guvenli([this] { m_hesap.btnOncekiSeneClick(); }); });
    // CariKodu is read at the moment of the click, so the report follows whichever customer is
    // current then.
    connect(btnYaslandirma, &QPushButton::clicked, this, [this] { guvenli([this] { m_yas.YaslandirmaRaporu(m_user.CariKodu); }); });
    return hareketler;
}

QWidget *FinansSayfasi::yaslandirmaSekmesi()
{
    yaslandirma = new ListePaneli(accounts::Yaslandirma::ekranListDef(), m_dialogs, false, sekmeler);
    auto *not_ = new QLabel(accounts::Yaslandirma::kKirmiziAciklama, yaslandirma);
    not_->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0); font-weight: bold;"));
    yaslandirma->ustSatir()->addWidget(not_);
    auto *blok = new QGridLayout;
    // These captions are also the keys of yaslandirmaBasligi. yaslandirmayiGoster repeats them
    // letter for letter, including the two blanks in "Vade Kontrol  :", so a change here must be
    // made there too.
    const QStringList etiketler{QStringLiteral("Kod:"), QStringLiteral("Ünvanı :"), QStringLiteral("Adres :"), QStringLiteral("İl / İlçe"),
                                QStringLiteral("Telefon :"), QStringLiteral("MKÖ:"), QStringLiteral("OPS:"), QStringLiteral("SCL:"),
                                QStringLiteral("NOT:"), QStringLiteral("Toplam Gecikme Günü"),
                                QStringLiteral("Kabuledilebilir Gecikme Günü :"), QStringLiteral("Vade Kontrol  :")};
    for (int i = 0; i < etiketler.size(); ++i) {
        // Twelve captions fill two blocks of six rows. Each block starts three columns after the
        // last: "SCL:" has i = 7, so its row is 1, its label goes in column 3 and its box in
        // column 4. Column 2 stays empty between the blocks.
        const int satir = i % 6, sutun = (i / 6) * 3;
        blok->addWidget(new QLabel(etiketler[i], yaslandirma), satir, sutun);
        auto *e = new QLineEdit(yaslandirma);
        e->setReadOnly(true);
        e->setAccessibleName(etiketler[i]);
        yaslandirmaBasligi.insert(etiketler[i], e);
        // Province and district, and the overdue check, take two boxes each.
        if (etiketler[i] == QStringLiteral("İl / İlçe") || etiketler[i] == QLatin1String("Vade Kontrol  :")) {
            auto *ikinci = new QLineEdit(yaslandirma);
            ikinci->setReadOnly(true);
            ikinci->setAccessibleName(etiketler[i] + QStringLiteral(" 2"));
            // The second box is stored under the caption with " 2" added, for example "İl / İlçe
            // 2" for the district.
            yaslandirmaBasligi.insert(etiketler[i] + QStringLiteral(" 2"), ikinci);
            auto *cift = new QHBoxLayout;
            cift->addWidget(e);
            cift->addWidget(ikinci);
            blok->addLayout(cift, satir, sutun + 1);
        } else {
            blok->addWidget(e, satir, sutun + 1);
        }
    }
    yaslandirma->kutu()->insertLayout(1, blok);
    TableView *v = yaslandirma->grid()->view();
    v->setSortingEnabled(false);
    v->horizontalHeader()->setSectionsMovable(false);
    v->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    return yaslandirma;
}

void FinansSayfasi::setBaglantilar(Baglantilar b)
{
    // The lists take their own copy of the error handler, so they must exist already and a changed
    // handler has to come through here again.
    m_b = std::move(b);
    for (ListePaneli *p : {hareketler, yaslandirma, evraklar, babs, bankalar, puanlar}) p->setHataYakala(m_b.hata);
}

void FinansSayfasi::guvenli(const std::function<void()> &is)
{
    // The ui:: prefix is needed: without it the name would find this member, which takes one
    // argument, and not the free function.
    ui::guvenli(m_b.hata, is);
}

int FinansSayfasi::sekmeIndeksi(FinansSekme s) const
{
    // The bound is the length of kSekmeler. A value that is not in the table gives -1.
    for (int i = 0; i < 6; ++i)
        if (kSekmeler[i] == s) return i;
    return -1;
}

void FinansSayfasi::sekmeSec(FinansSekme s)
{
    // setCurrentIndex emits currentChanged before it returns, so the flag need only be up around
    // this one call. It makes selection from code run no show action; a caller that wants one
    // calls sekmeGosterildi itself, as finansAc does.
    m_sessiz = true;
    sekmeler->setCurrentIndex(sekmeIndeksi(s));
    m_sessiz = false;
}

void FinansSayfasi::ayarlarDegisti()
{
    // The aging tab shows only when the start asks for it; the points tab by the company setting.
    const QList<FinansSekme> gorunur = m_hesap.gorunurSekmeler();
    // Hiding a tab does not renumber the others, so the indexes from kSekmeler stay valid whatever
    // is visible.
    sekmeler->setTabVisible(sekmeIndeksi(FinansSekme::Puanlar), gorunur.contains(FinansSekme::Puanlar));
}

void FinansSayfasi::finansAc()
{
    // The logic chooses the tab to open and is told whether the movements tab may be used.
    const FinansSekme ilk = m_hesap.btnFinansClick(sekmeler->isTabVisible(sekmeIndeksi(FinansSekme::CariHareket)));
    // The chosen tab's show runs every time, also when it was already selected.
    sekmeSec(ilk);
    // currentChanged is not emitted for a tab that is already current, and sekmeSec mutes it
    // otherwise, so this direct call is what runs the show action exactly once.
    sekmeGosterildi(sekmeIndeksi(ilk));
}

void FinansSayfasi::finansKapandi()
{
    m_hesap.tabFinansHide();
}

void FinansSayfasi::sekmeGosterildi(int index)
{
    // QTabWidget reports -1 when no tab is current; the check keeps such an index out of the
    // table.
    if (index < 0 || index >= 6) return;
    guvenli([&] {
        switch (kSekmeler[index]) {
        case FinansSekme::CariHareket: m_hesap.tabCariHareketShow(); break;
        case FinansSekme::Yaslandirma:
            // The report runs first because yaslandirmayiGoster only reads its result. It runs
            // again on each visit to the tab by the user.
            m_yas.YaslandirmaRaporu2(m_user.CariKodu);
            yaslandirmayiGoster();
            break;
        case FinansSekme::BABS: babs->setRows(m_hesap.tabBABSShow()); break;
        case FinansSekme::BankaHesaplari: bankalar->setRows(m_hesap.tabBankaHesaplariShow()); break;
        // These two wait for their "Getir" button, so looking at the tab starts no query.
        case FinansSekme::BeklemedekiEvrak:
        case FinansSekme::Puanlar: break;
        }
    });
}

void FinansSayfasi::toplamlariGoster()
{
    const QString bicim = accounts::kTutarBicimi;
    edtBorcToplami->setText(util::formatFloat(bicim, m_hesap.borcToplami()));
    edtAlacakToplami->setText(util::formatFloat(bicim, m_hesap.alacakToplami()));
    edtBakiye->setText(util::formatFloat(bicim, m_hesap.bakiye()));
    // The caption comes from the logic along with the amount, so both must be refreshed together.
    lblBakiye->setText(m_hesap.bakiyeBasligi());
}

void FinansSayfasi::musteriDegisti()
{
    // The logic changes first, because toplamlariGoster reads the totals back from it; in the
    // other order the former customer's figures would be shown.
    m_hesap.musteriDegisti();
    hareketler->setRows(nullptr);
    toplamlariGoster();
}

void FinansSayfasi::yaslandirmayiGoster()
{
    yaslandirma->setRows(m_yas.ekranSatirlari());
    const accounts::YaslandirmaBasligi &b = m_yas.baslik();
    const QList<QPair<QString, QString>> degerler{
        {QStringLiteral("Kod:"), b.kod}, {QStringLiteral("Ünvanı :"), b.unvan}, {QStringLiteral("Adres :"), b.adres}, {QStringLiteral("İl / İlçe"), b.il}, {QStringLiteral("İl / İlçe 2"), b.ilce}, {QStringLiteral("Telefon :"), b.telefon}, {QStringLiteral("MKÖ:"), b.mko}, {QStringLiteral("OPS:"), b.ops}, {QStringLiteral("SCL:"), b.scl}, {QStringLiteral("NOT:"), b.notlar}, {QStringLiteral("Toplam Gecikme Günü"), b.gecikmeGunu}, {QStringLiteral("Kabuledilebilir Gecikme Günü :"), b.kabulGecikme}, {QStringLiteral("Vade Kontrol  :"), b.vadeKontrolMetin}, {QStringLiteral("Vade Kontrol  : 2"), util::formatFloat(accounts::kTutarBicimi, b.vadeKontrolTutar)}};
    // value() gives a null pointer for an unknown caption, so a misspelt one is passed over
    // silently and its box keeps the old text.
    for (const auto &[etiket, deger] : degerler)
        if (QLineEdit *e = yaslandirmaBasligi.value(etiket)) e->setText(deger);
}

void FinansSayfasi::setCariHareketGorunur(bool gorunur)
{
    sekmeler->setTabVisible(sekmeIndeksi(FinansSekme::CariHareket), gorunur);
}

void FinansSayfasi::setBeklemeEvrakGorunur(bool gorunur)
{
    sekmeler->setTabVisible(sekmeIndeksi(FinansSekme::BeklemedekiEvrak), gorunur);
}

void FinansSayfasi::setYaslandirmaDugmesiGorunur(bool gorunur)
{
    btnYaslandirma->setVisible(gorunur);
}

void FinansSayfasi::setCiroKolonlari(bool ciroTarihi, bool ciroEdilen)
{
    evraklar->setKolonGorunur(QStringLiteral("CIRO_TARIH"), ciroTarihi);
    evraklar->setKolonGorunur(QStringLiteral("CIRO_ISIM"), ciroEdilen);
}

bool FinansSayfasi::hesapSifresiSor(accounts::CariHesap &hesap)
{
    // exec() blocks, so the calling logic gets its answer as the return value. Closing or
    // cancelling the dialog counts as a refusal.
    TfrmHesapSifre f(hesap, window());
    return f.exec() == QDialog::Accepted;
}

void FinansSayfasi::aramaSayfasinaDon()
{
    // Each callback is optional; an empty std::function would throw when called, hence the test
    // here and in the next three methods.
    if (m_b.aramayaDon) m_b.aramayaDon();
}

void FinansSayfasi::faturaDetayAc(const accounts::FaturaAcilis &acilis)
{
    if (m_b.faturaDetay) m_b.faturaDetay(acilis);
}

void FinansSayfasi::eBelgeAc(const QString &url)
{
    if (m_b.eBelge) m_b.eBelge(url);
}

QString FinansSayfasi::musteriIsimCubugu() const
{
    return m_b.musteriIsimCubugu ? m_b.musteriIsimCubugu() : QString();
}

void FinansSayfasi::yaslandirmaSekmesiGorunur(bool gorunur)
{
    sekmeler->setTabVisible(sekmeIndeksi(FinansSekme::Yaslandirma), gorunur);
}

void FinansSayfasi::yaslandirmaSekmesineGec()
{
    // The logic already holds the result, so it is only displayed. finansaGec acts as a press of
    // the finance button, which selects a first tab of its own; the aging tab must therefore be
    // selected after it. sekmeSec does this silently, so YaslandirmaRaporu2 is not run by the
    // switch.
    yaslandirmayiGoster();
    if (m_b.finansaGec) m_b.finansaGec();
    sekmeSec(FinansSekme::Yaslandirma);
}

} // namespace bx::ui
