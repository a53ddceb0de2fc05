/*
 * Builds the catalogue's list and follow-list tabs, hangs them on the tab widgets of four
 * main-window pages, and adds three buttons that open the upkeep windows. The constructor does all
 * the placing. After that, visibility goes through one routine, which runs once at the end of
 * construction, again whenever the main window reports an element change, and when the profile
 * flag is set. Errors raised in the tabs and windows are handed to the application context's
 * handler.
 */
#include "ui/catalogue/katalogsekmeleri.h"

#include "settings/properties.h"
#include "signin/appcontext.h"
#include "ui/catalogue/katalogbakimekranlari.h"
#include "ui/catalogue/takiplistesisekmeleri.h"
#include "ui/catalogue/urunlistesisekmesi.h"
#include "ui/common/anapencere.h"
#include "ui/common/sayfasekmeleri.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace bx::ui {

using catalogue::UrunListesiTuru;

KatalogSekmeleri::KatalogSekmeleri(signin::AppContext &ctx, AnaPencere &ana, catalogue::IKatalogIslemleri &sepet)
    : QObject(&ana), m_ctx(ctx), m_ana(ana)
{
    // Asked at each call, so a login or logout after construction is seen. The lambda keeps a
    // reference to the main window, which is also this object's parent.
    auto girisYapildi = [&ana] { return ana.logic().girisYapildi(); };
    auto hata = [&ctx](const std::exception &e) { ctx.hata(e); };
    auto liste = [&](UrunListesiTuru tur) {
        auto *s = new UrunListesiSekmesi(tur, ctx, girisYapildi);
        // The stored handler refers to the basket by reference, so the basket must outlive the
        // tabs.
        s->sepeteEkleIslem = [&sepet](const QString &kod) { sepet.SepeteEkle(kod, QStringLiteral("liste")); };
        s->hataYakala = hata;
        return s;
    };
    bugunGiren = liste(UrunListesiTuru::BugunGiren);
    cokSatan = liste(UrunListesiTuru::CokSatan);
    fiyatiDegisen = liste(UrunListesiTuru::FiyatiDegisen);
    hareketsizStok = liste(UrunListesiTuru::HareketsizStok);
    kritikStok = liste(UrunListesiTuru::KritikStok);
    // Set once here; the Excel entries of today's arrivals and best sellers follow the main
    // window's elements in elemanlariUygula instead.
    hareketsizStok->setExcelGorunur(true);

    QTabWidget *stok = sayfaSekmeleri(ana, AnaSayfa::Stok);
    stok->insertTab(0, bugunGiren, bugunGiren->baslik());
    stok->insertTab(1, cokSatan, cokSatan->baslik());
    // Inserting ahead of existing tabs leaves the formerly current tab selected at its shifted
    // index, so the first tab is chosen explicitly.
    stok->setCurrentIndex(0);

    QTabWidget *pls = sayfaSekmeleri(ana, AnaSayfa::Plasiyer);
    pls->addTab(fiyatiDegisen, fiyatiDegisen->baslik());
    pls->addTab(hareketsizStok, hareketsizStok->baslik());
    takipKontrol = new TakipListesiKontrolSekmesi(ctx);
    takipKontrol->hataYakala = hata;
    pls->addTab(takipKontrol, TakipListesiKontrolSekmesi::kBaslik);

    QTabWidget *destek = sayfaSekmeleri(ana, AnaSayfa::SatisDestek);
    destek->addTab(kritikStok, kritikStok->baslik());

    takipListesi = new TakipListesiSekmesi(ctx, girisYapildi);
    takipListesi->hataYakala = hata;
    sayfaSekmeleri(ana, AnaSayfa::Siparis)->addTab(takipListesi, TakipListesiSekmesi::kBaslik);

    // The upkeep windows sit beside the sales-support operations.
    btnMuadilTanimlama = new QPushButton(QStringLiteral("Muadil Ürün Tanımlama"));
    btnTamamlayiciTanimlama = new QPushButton(QStringLiteral("Tamamlayıcı Ürün Tanımlama"));
    btnRobotKelime = new QPushButton(QStringLiteral("Robot Kelime Kayıtları"));
    // Looks for a page with this object name anywhere below the tab widget and takes the first
    // item of its layout as the button row. A missing page, an empty layout or a first item that
    // is not a box layout gives null.
    QWidget *islemler = destek->findChild<QWidget *>(QStringLiteral("İşlemler"));
    auto *satir = islemler && islemler->layout() && islemler->layout()->count() > 0
                      ? qobject_cast<QBoxLayout *>(islemler->layout()->itemAt(0)->layout())
                      : nullptr;
    // Without a usable row a new page is made, with a button row that ends in a stretch, so the
    // insertion below finds the same shape in both cases.
    if (!satir) {
        islemler = new QWidget;
        auto *kutu = new QVBoxLayout(islemler);
        satir = new QHBoxLayout;
        kutu->addLayout(satir);
        kutu->addStretch();
        satir->addStretch();
        destek->addTab(islemler, QStringLiteral("İşlemler"));
    }
    for (QPushButton *b : {btnMuadilTanimlama, btnTamamlayiciTanimlama, btnRobotKelime}) {
        b->setAccessibleName(b->text());
        b->setParent(islemler);
        // Inserts before the last item, which keeps the closing stretch at the right. In a new row
        // the count goes 1, 2, 3, so the buttons land at 0, 1 and 2.
        satir->insertWidget(satir->count() - 1, b);
    }
    connect(btnMuadilTanimlama, &QPushButton::clicked, this, &KatalogSekmeleri::muadilTanimlamaAc);
    connect(btnTamamlayiciTanimlama, &QPushButton::clicked, this, &KatalogSekmeleri::tamamlayiciTanimlamaAc);
    connect(btnRobotKelime, &QPushButton::clicked, this, &KatalogSekmeleri::robotKelimeAc);

    connect(&ana, &AnaPencere::elemanDegisti, this, [this] { elemanlariUygula(); });
    // The signal only tells of later changes; this call applies the state as it is now.
    elemanlariUygula();
}

void KatalogSekmeleri::sekmeGorunur(QWidget *sekme, bool gorunur)
{
    // A page's direct parent is the tab widget's inner stack, so the search climbs until it meets
    // a tab widget. It stops at the nearest one, and a tab that sits in none is left alone.
    for (QWidget *p = sekme->parentWidget(); p; p = p->parentWidget()) {
        if (auto *t = qobject_cast<QTabWidget *>(p)) {
            const int i = t->indexOf(sekme);
            if (i >= 0) t->setTabVisible(i, gorunur);
            return;
        }
    }
}

void KatalogSekmeleri::elemanlariUygula()
{
    using app::AnaEleman;
    sekmeGorunur(bugunGiren, m_bugunGirenProfil);
    sekmeGorunur(cokSatan, m_ana.gorunur(AnaEleman::TabEnCokSatan));
    bugunGiren->setExcelGorunur(m_ana.gorunur(AnaEleman::MnuExcelYeniGelen));
    bugunGiren->setBakiyeGorunur(m_ana.gorunur(AnaEleman::ColYeniGelenBakiye));
    cokSatan->setExcelGorunur(m_ana.gorunur(AnaEleman::MnuExcelEnCokSatan));
}

void KatalogSekmeleri::setBugunGirenGorunur(bool gorunur)
{
    // Kept in a member so that a later element change reapplies the same choice.
    m_bugunGirenProfil = gorunur;
    elemanlariUygula();
}

void KatalogSekmeleri::muadilTanimlamaAc()
{
    MuadilTanimlamaEkrani frm(m_ctx, &m_ana);
    // Set before yukle so that the handler is already in place while the rows load.
    frm.hataYakala = [this](const std::exception &e) { m_ctx.hata(e); };
    frm.yukle();
    frm.exec();
}

void KatalogSekmeleri::tamamlayiciTanimlamaAc()
{
    TamamlayiciTanimlamaEkrani frm(m_ctx, &m_ana);
    frm.hataYakala = [this](const std::exception &e) { m_ctx.hata(e); };
    frm.yukle();
    frm.exec();
}

void KatalogSekmeleri::robotKelimeAc()
{
    // The record screen deletes itself on closing.
    auto *frm = new RobotKelimeEkrani(m_ctx, &m_ana);
    frm->hataYakala = [this](const std::exception &e) { m_ctx.hata(e); };
    // The screen is on the heap because it deletes itself; frm must not be touched after this
    // call.
    frm->exec();
}

} // namespace bx::ui
