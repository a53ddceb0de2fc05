#pragma once
// Where an edition profile lands in the main window: the search page's
// criteria, buttons and list, the main window's menu entries and page
// buttons. Elements of other pages (the basket's buttons and list) are handed
// on to `digerOge` and `digerListe`, which the composition root fills.
#include "catalogue/surumprofili.h"

#include <functional>

namespace bx::ui {

class AnaPencere;
class KatalogAramaSayfasi;

class SurumProfiliHedefi : public catalogue::ISurumProfiliHedefi {
public:
    SurumProfiliHedefi(AnaPencere &ana, KatalogAramaSayfasi &arama);

    // Elements of other pages; false when the element is not there.
    std::function<bool(catalogue::ProfilOgesi oge, bool gorunur)> digerOge;
    // A list that takes its column changes only here, null when none does.
    std::function<dialogs::ListDef *(catalogue::ProfilListesi liste)> digerListe;
    std::function<void()> digerListelerDegisti;

    dialogs::ListDef *profilListesi(catalogue::ProfilListesi liste) override;
    void ogeGorunur(catalogue::ProfilOgesi oge, bool gorunur) override;
    void ogeEtkin(catalogue::ProfilOgesi oge, bool etkin) override;
    void ogeDuzenlenebilir(catalogue::ProfilOgesi oge, bool duzenlenebilir) override;
    void ogeEtiketi(catalogue::ProfilOgesi oge, const QString &etiket) override;
    void ogeRengi(catalogue::ProfilOgesi oge, const QVariant &renk) override;
    void gorunumDegisikligi(catalogue::DegisiklikTuru tur, const QVariant &deger) override;
    void listelerDegisti() override;

private:
    AnaPencere &m_ana;
    KatalogAramaSayfasi &m_arama;
};

} // namespace bx::ui
