#pragma once
// The catalogue's tabs on other pages and its upkeep windows: the product
// lists (stock page: today's arrivals and best sellers; representative page:
// price changed and idle stock; sales-support page: critical stock), the
// follow lists (orders page and representative page), and the buttons of the
// sales-support "İşlemler" tab that open the equivalents, complementary-group
// and word-substitution windows. Rows reach the basket through its
// add-to-basket entry.
#include "catalogue/sonucgrid.h"

#include <QObject>
#include <QPointer>

class QPushButton;
class QTabWidget;

namespace bx::signin {
struct AppContext;
}

namespace bx::ui {

class AnaPencere;
class TakipListesiKontrolSekmesi;
class TakipListesiSekmesi;
class UrunListesiSekmesi;

class KatalogSekmeleri : public QObject {
    Q_OBJECT
public:
    // Put in place after the pages that own the tabs' pages.
    KatalogSekmeleri(signin::AppContext &ctx, AnaPencere &ana, catalogue::IKatalogIslemleri &sepet);

    UrunListesiSekmesi *bugunGiren = nullptr, *cokSatan = nullptr, *fiyatiDegisen = nullptr, *hareketsizStok = nullptr,
                       *kritikStok = nullptr;
    TakipListesiSekmesi *takipListesi = nullptr;
    TakipListesiKontrolSekmesi *takipKontrol = nullptr;
    QPushButton *btnMuadilTanimlama = nullptr, *btnTamamlayiciTanimlama = nullptr, *btnRobotKelime = nullptr;

    // The edition profile hides today's arrivals for some users.
    void setBugunGirenGorunur(bool gorunur);

    void muadilTanimlamaAc();
    void tamamlayiciTanimlamaAc();
    void robotKelimeAc();

private:
    signin::AppContext &m_ctx;
    AnaPencere &m_ana;
    bool m_bugunGirenProfil = true;

    void elemanlariUygula();
    static void sekmeGorunur(QWidget *sekme, bool gorunur);
};

} // namespace bx::ui
