/*
 * Adds account lists as tabs to a tab widget that belongs to another page, and connects them to
 * their queries. The object is a child of that widget and so ends with it. Loads run through the
 * function given to setCalistir, and chosen rows leave through the callbacks in m_b. Call
 * setBaglantilar before plasiyerleriYukle, so that a failed read reaches the error capture.
 */
#include "ui/accounts/satisdesteksekmeleri.h"

#include "accounts/hesaportak.h"
#include "db/values.h"
#include "ui/common/grid.h"

#include <QTabWidget>

namespace bx::ui {

using accounts::Analizler;
using Girdi = AnalizSekmesi::Girdi;

SatisDestekSekmeleri::SatisDestekSekmeleri(accounts::Analizler &analizler, accounts::CariHesap &hesap, dialogs::Dialogs &dialogs,
                                           QTabWidget *sekmeler)
    : QObject(sekmeler), m_analiz(analizler), m_hesap(hesap), m_sekmeler(sekmeler)
{
    // Appends a tab, so the calls below fix the order on the screen. The tab widget owns the tab;
    // the returned pointer is only for wiring it up.
    auto ekle = [&](const QString &baslik, dialogs::ListDef liste, Girdi girdi, const QString &dugme, bool plasiyer, bool exportVar) {
        auto *s = new AnalizSekmesi(std::move(liste), dialogs, girdi, dugme, plasiyer, exportVar, sekmeler);
        s->setAccessibleName(baslik);
        sekmeler->addTab(s, baslik);
        return s;
    };
    sevkeHazir = ekle(kSevkeHazir, Analizler::sevkeHazirListDef(), Girdi::Yok, QStringLiteral("Yenile"), false, true);
    sevkeHazir->setCalistir([this] { return m_analiz.sevkeHazir(); });
    connect(sevkeHazir->grid(), &Grid::rowChosen, this, [this](int row) {
        const db::RowSetPtr r = sevkeHazir->rows();
        if (!r || r->rowCount() == 0 || row < 0) return;
        // guvenli keeps a failure of the callback inside this step, so the list is still read
        // again below.
        if (m_b.irsaliyeyeAktar)
            guvenli(m_b.hata, [&] { m_b.irsaliyeyeAktar(db::asText(accounts::hucre(*r, row, QStringLiteral("CARI_KOD")))); });
        // The list is read again in every case.
        sevkeHazir->calistir();
    });
    sevkEdilemeyen = ekle(kSevkEdilemeyen, Analizler::sevkEdilemeyenListDef(), Girdi::Yok, QStringLiteral("Yenile"), false, true);
    sevkEdilemeyen->setCalistir([this] { return m_analiz.sevkEdilemeyen(); });
    tumPrim = ekle(kTumPrim, Analizler::primListDef(), Girdi::TarihAraligi, QStringLiteral("Getir"), true, true);
    tumPrim->setCalistir([this] { return m_analiz.tumPlasiyerPrim(tumPrim->plasiyer(), tumPrim->baslangic(), tumPrim->bitis()); });
    connect(tumPrim->grid(), &Grid::rowChosen, this, [this](int row) {
        // An empty result means the row has no invoice to open.
        if (const auto a = m_analiz.primCiftTiklama(tumPrim->rows(), row); a && m_b.faturaDetay) m_b.faturaDetay(*a);
    });
    marka = ekle(kMarka, Analizler::markaListDef(), Girdi::AyAraligi, QStringLiteral("Getir"), true, true);
    marka->setCalistir([this] { return m_analiz.standartMarkaAnaliz(marka->plasiyer(), marka->basAy(), marka->bitAy()); });
    babs = ekle(kBABS, accounts::CariHesap::babsListDef(), Girdi::Yok, QStringLiteral("Yenile"), false, true);
    babs->setCalistir([this] { return m_hesap.btnBABSClick(); });
    islemler = ekle(kIslemler, accounts::CariHesap::bankaListDef(), Girdi::Yok, QStringLiteral("Yenile"), false, false);
    islemler->setCalistir([this] { return m_hesap.tabBankaHesaplariShow(); });
    // The bank accounts load whenever their tab comes to the front. The widget is compared, not an
    // index, because the tab widget may hold tabs of its page as well.
    connect(sekmeler, &QTabWidget::currentChanged, this, [this](int i) {
        if (m_sekmeler->widget(i) == islemler) islemler->calistir();
    });
}

void SatisDestekSekmeleri::setBaglantilar(Baglantilar b)
{
    m_b = std::move(b);
    // Panels keep their own copy of the capture, so a later change needs another call of
    // setBaglantilar.
    for (ListePaneli *p : {sevkeHazir, sevkEdilemeyen, tumPrim, marka, babs, islemler}) p->setHataYakala(m_b.hata);
}

void SatisDestekSekmeleri::plasiyerleriYukle()
{
    // One read serves both pick lists. If it fails, neither list is touched and the failure goes
    // to the capture.
    guvenli(m_b.hata, [this] {
        const QStringList p = m_analiz.plasiyerListesi();
        tumPrim->setPlasiyerler(p);
        marka->setPlasiyerler(p);
    });
}

} // namespace bx::ui
