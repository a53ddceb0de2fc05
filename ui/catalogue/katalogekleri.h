#pragma once
// The windows around the result list that reach past the search: equivalents
// (from the result list and the basket), complementary groups, and the follow
// list (adding to it, and the hourly check with its arrivals window). Lines go
// into the basket through the basket's own insert statement.
#include "catalogue/sepetesatirekle.h"
#include "catalogue/sonucgrid.h"
#include "catalogue/takiplistesidenetimi.h"

#include <QObject>
#include <QPointer>
#include <functional>

namespace bx::signin {
struct AppContext;
}

namespace bx::ui {

class AnaPencere;
class KatalogAramaSayfasi;

class KatalogEkleri : public QObject,
                      public catalogue::IKatalogIslemleri,
                      public catalogue::ISepeteSatirEkle,
                      private catalogue::ITakipGelenlerView {
    Q_OBJECT
public:
    // Hooks itself into the search page and the main window's follow-list hook.
    KatalogEkleri(signin::AppContext &ctx, AnaPencere &ana, KatalogAramaSayfasi &arama);

    // IKatalogIslemleri: the equivalents window (with the search list's column
    // settings) and the complementary groups of a stock.
    void muadilPenceresi(const QString &stokKodu, const QString &muadilKod) override;
    void tamamlayiciPenceresi(const QString &stokKodu) override;
    // The basket's "M": always the window.
    void muadilGoster(const QString &muadilKod) { muadilPenceresi({}, muadilKod); }

    // ISepeteSatirEkle
    void sepeteSatirEkle(const QString &stokKodu, double miktar) override;

    void takipListesineEkle(const QString &stokKodu, const QString &stokAdi);
    // "Takip Listesi Denetle" and the hourly timer: true when the check ran to its end.
    bool takipListesiDenetle();

signals:
    // A line was written into the basket.
    void sepetDegisti();

private:
    signin::AppContext &m_ctx;
    AnaPencere &m_ana;
    KatalogAramaSayfasi &m_arama;

    void gelenleriGoster(catalogue::TakipGelenler &gelenler) override;
};

} // namespace bx::ui
