/*
 * Builds a tabbed page in which each tab pairs a declared list with a query run by the accounts
 * objects. The constructor makes the tabs through sekme, gives each its load function with
 * setCalistir, and wires row choices, the context menu and the export. Calls that leave the page
 * go through m_b, which setBaglantilar fills after construction; the handlers read it when they
 * run, so an unset callback simply skips its step. The order tab holds a second list, whose rows
 * are filtered from the result kept by m_analiz instead of being queried again.
 */
#include "ui/accounts/plasiyersayfasi.h"

#include "accounts/hesaportak.h"
#include "db/values.h"
#include "signin/programuser.h"
#include "ui/common/grid.h"

#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace bx::ui {

using accounts::Analizler;
using Girdi = AnalizSekmesi::Girdi;

PlasiyerSayfasi::PlasiyerSayfasi(accounts::Yaslandirma &yaslandirma, accounts::CariHesap &hesap, accounts::TahsilatListesi &tahsilat,
                                 accounts::Analizler &analizler, const signin::TProgramUser &user, dialogs::Dialogs &dialogs, QWidget *parent)
    : QWidget(parent), m_yas(yaslandirma), m_hesap(hesap), m_tahsilat(tahsilat), m_analiz(analizler), m_user(user), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("plasiyerSayfasi"));
    setAccessibleName(QStringLiteral("Plasiyer"));
    auto *kutu = new QVBoxLayout(this);
    kutu->setContentsMargins(0, 0, 0, 0);
    sekmeler = new QTabWidget(this);
    sekmeler->setObjectName(QStringLiteral("plasiyerSekmeleri"));
    kutu->addWidget(sekmeler);

    // Region aging, with the statement and the aging of the focused customer.
    bolge = sekme(kBolge, accounts::Yaslandirma::bolgeListDef(), Girdi::Yok, QStringLiteral("Yenile"));
    // An unset girisYapildi counts as signed in: the query then receives true.
    bolge->setCalistir([this] { return m_yas.btnYaslandirmaYenileClick(!m_b.girisYapildi || m_b.girisYapildi()); });
    bolge->grid()->setContextMenuHook([this](QMenu &m, int row) {
        // The row only tells whether a row was hit; the code comes from the grid's focused row. It
        // is copied into both actions when the menu opens, so a later change of focus does not
        // change the customer they open.
        const QString kod = row >= 0 ? db::asText(bolge->grid()->currentValue(QStringLiteral("CARI_KOD"))) : QString();
        QAction *hareket = m.addAction(QStringLiteral("Cari Hareket Göster"), this,
                                       [this, kod] { guvenli(m_b.hata, [&] { m_hesap.CariHesapYazdir(kod); }); });
        QAction *yas = m.addAction(QStringLiteral("Yaşlandırma Göster"), this,
                                   [this, kod] { guvenli(m_b.hata, [&] { m_yas.YaslandirmaRaporu(kod); }); });
        // Without a customer code both entries stay visible but disabled, so the reports are not
        // started from here with an empty code.
        hareket->setEnabled(!kod.isEmpty());
        yas->setEnabled(!kod.isEmpty());
    });

    // Visits and collections.
    tahsilatListesi = sekme(kTahsilatListesi, accounts::TahsilatListesi::listeDef(), Girdi::TarihAraligi);
    tahsilatListesi->setCalistir([this] { return m_tahsilat.btnTahsilatGetirClick(tahsilatListesi->baslangic(), tahsilatListesi->bitis()); });
    btnTahsilatKayit = tahsilatListesi->dugme(QStringLiteral("Tahsilat Kaydet"));
    // A new entry starts with the user's own customer code and name and today's date, read at the
    // moment of the click.
    connect(btnTahsilatKayit, &QPushButton::clicked, this, [this] {
        if (m_b.tahsilatFormu) m_b.tahsilatFormu(m_user.CariKodu, m_user.Cariisim, QDate::currentDate());
    });
    connect(tahsilatListesi->grid(), &Grid::rowChosen, this, [this](int row) {
        const db::RowSetPtr r = tahsilatListesi->rows();
        // Before the first load there may be no rows, and the row number is used as an index into
        // them, so both are checked before any cell is read.
        if (!r || row < 0 || row >= r->rowCount() || !m_b.tahsilatFormu) return;
        m_b.tahsilatFormu(db::asText(accounts::hucre(*r, row, QStringLiteral("CARI_KOD"))),
                          db::asText(accounts::hucre(*r, row, QStringLiteral("CARI_ISIM"))),
                          accounts::tarihOku(accounts::hucre(*r, row, QStringLiteral("TARIH"))));
    });
    tahsilatAnalizi = sekme(kTahsilatAnalizi, accounts::TahsilatListesi::analizDef(), Girdi::AyAraligi, QStringLiteral("Getir"), false);
    tahsilatAnalizi->setCalistir([this] { return m_tahsilat.btnTahsilatAnaliziClick(tahsilatAnalizi->basAy(), tahsilatAnalizi->bitAy()); });

    // Orders and their lines; the export writes the level that has the focus.
    siparisAnaliz = sekme(kSiparisAnaliz, Analizler::siparisListDef(), Girdi::TarihAraligi, QStringLiteral("Getir"), false);
    // No export is offered by the panels themselves (exportVar is false for both); the grids get
    // their own handlers below, which pass false for the orders and true for the lines.
    siparisSatirlari = new ListePaneli(Analizler::siparisSatirListDef(), m_dialogs, false, siparisAnaliz);
    auto *bolunmus = new QSplitter(Qt::Vertical, siparisAnaliz);
    // The grid leaves the tab's layout first and then becomes a child of the splitter, which takes
    // over its place and stretch. It is still the same object, so siparisAnaliz->grid() stays
    // valid for the connections below.
    siparisAnaliz->kutu()->removeWidget(siparisAnaliz->grid());
    bolunmus->addWidget(siparisAnaliz->grid());
    bolunmus->addWidget(siparisSatirlari);
    siparisAnaliz->kutu()->addWidget(bolunmus, 1);
    // Only the orders go to the tab; siparisSatirlariniGoster takes the lines from
    // siparisAnalizi() afterwards.
    siparisAnaliz->setCalistir([this] { return m_analiz.siparisAnaliz(siparisAnaliz->baslangic(), siparisAnaliz->bitis()).siparisler; });
    // A load refreshes the lines by itself, so they do not depend on the grid reporting a change
    // of focus after new rows arrive.
    connect(siparisAnaliz, &AnalizSekmesi::yuklendi, this, [this] { siparisSatirlariniGoster(); });
    siparisAnaliz->grid()->setExportHandler([this](const dialogs::ListDef &) { guvenli(m_b.hata, [this] { m_analiz.siparisAnaliziAktar(false); }); });
    siparisSatirlari->grid()->setExportHandler([this](const dialogs::ListDef &) { guvenli(m_b.hata, [this] { m_analiz.siparisAnaliziAktar(true); }); });
    connect(siparisAnaliz->grid(), &Grid::currentRowChanged, this, [this] { siparisSatirlariniGoster(); });

    sanalPos = sekme(kSanalPos, Analizler::sanalPosListDef(), Girdi::TarihAraligi);
    sanalPos->setCalistir([this] { return m_analiz.sanalPosRaporu(sanalPos->baslangic(), sanalPos->bitis()); });
    prim = sekme(kPrim, Analizler::primListDef(), Girdi::TarihAraligi);
    prim->setCalistir([this] { return m_analiz.plasiyerPrim(prim->baslangic(), prim->bitis()); });
    connect(prim->grid(), &Grid::rowChosen, this, [this](int row) { faturaAc(m_analiz.primCiftTiklama(prim->rows(), row)); });
    marka = sekme(kMarka, Analizler::markaListDef(), Girdi::AyAraligi);
    marka->setCalistir([this] { return m_analiz.plsMarkaAnaliz(marka->basAy(), marka->bitAy()); });
    arama = sekme(kArama, Analizler::aramaListDef(), Girdi::TarihAraligi);
    arama->setCalistir([this] { return m_analiz.aramaSorgulama(arama->baslangic(), arama->bitis()); });
    online = sekme(kOnline, Analizler::onlineListDef(), Girdi::Yok, QStringLiteral("Yenile"), false);
    online->setCalistir([this] { return m_analiz.onlineMusteri(); });
    irsaliye = sekme(kIrsaliye, Analizler::irsaliyeListDef(), Girdi::Yok, QStringLiteral("Yenile"));
    irsaliye->setCalistir([this] { return m_analiz.bekleyenIrsaliyeler(); });
    connect(irsaliye->grid(), &Grid::rowChosen, this, [this](int row) { faturaAc(m_analiz.irsaliyeCiftTiklama(irsaliye->rows(), row)); });
}

PlasiyerSayfasi::~PlasiyerSayfasi() = default;

// Needs sekmeler to exist, which becomes the parent and so the owner of the tab. Tabs are
// appended, so the order of the calls in the constructor is the order on the screen.
AnalizSekmesi *PlasiyerSayfasi::sekme(const QString &baslik, dialogs::ListDef liste, Girdi girdi, const QString &dugme, bool exportVar)
{
    auto *s = new AnalizSekmesi(std::move(liste), m_dialogs, girdi, dugme, false, exportVar, sekmeler);
    s->setAccessibleName(baslik);
    sekmeler->addTab(s, baslik);
    return s;
}

void PlasiyerSayfasi::setBaglantilar(Baglantilar b)
{
    m_b = std::move(b);
    // The list type is spelled out because siparisSatirlari is a plain ListePaneli while the
    // others are AnalizSekmesi. A panel left out here would keep an empty capture, and its
    // failures would go to the debug log.
    for (ListePaneli *p : std::initializer_list<ListePaneli *>{bolge, tahsilatListesi, tahsilatAnalizi, siparisAnaliz, siparisSatirlari,
                                                               sanalPos, prim, marka, arama, online, irsaliye})
        p->setHataYakala(m_b.hata);
}

bool PlasiyerSayfasi::sekmeGoster(const QString &baslik)
{
    for (int i = 0; i < sekmeler->count(); ++i)
        if (sekmeler->tabText(i) == baslik) {
            sekmeler->setCurrentIndex(i);
            return true;
        }
    return false;
}

void PlasiyerSayfasi::siparisSatirlariniGoster()
{
    // The lines of the focused order.
    const db::RowSetPtr hepsi = m_analiz.siparisAnalizi().satirlar;
    const QVariant no = siparisAnaliz->grid()->currentValue(QStringLiteral("siparis_no"));
    // Without a result the line list is emptied, so lines of an earlier order do not stay on the
    // screen.
    if (!hepsi) {
        siparisSatirlari->setRows(nullptr);
        return;
    }
    // Starts empty but with the columns of the full set, so the grid finds its fields even when no
    // line matches.
    auto secili = std::make_shared<db::RowSet>(db::RowSet::sameColumns(*hepsi));
    const int c = hepsi->indexOf(QStringLiteral("siparis_no"));
    // Order numbers are compared as text, so the two lists may hold them in different types. With
    // lines of orders 101, 101 and 102 and the focus on 101, the first two are copied. If the
    // column is missing, c is -1 and nothing is copied.
    for (int r = 0; r < hepsi->rowCount(); ++r)
        if (c >= 0 && db::asText(hepsi->at(r, c)) == db::asText(no)) secili->appendRowOf(*hepsi, r);
    siparisSatirlari->setRows(secili);
}

void PlasiyerSayfasi::faturaAc(const std::optional<accounts::FaturaAcilis> &a)
{
    // An empty result means the chosen row leads to no invoice; nothing opens then.
    if (a && m_b.faturaDetay) m_b.faturaDetay(*a);
}

} // namespace bx::ui
