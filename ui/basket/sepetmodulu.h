#pragma once
// Basket, ordering and payment in the main window: owns the logic objects and
// their pages, puts the pages in place, and answers the main window's hooks
// (basket holds items, overdue warning, payment set-up and watch). Product
// lists hand their add-to-basket requests to it.
#include "accounts/vade.h"
#include "basket/sanalpos.h"
#include "basket/sepet.h"
#include "basket/siparisgonder.h"
#include "catalogue/sonucgrid.h"
#include "ui/common/anapencere.h"

#include <QObject>
#include <memory>

namespace bx::ui {

class SanalPosSayfasi;
class SepetSayfasi;
class SevkBilgiGosterici;

class SepetModulu : public QObject, public catalogue::IKatalogIslemleri {
    Q_OBJECT
public:
    // stok: the program's stock-information object.
    SepetModulu(AnaPencere &ana, signin::AppContext &ctx, catalogue::TStokBilgi &stok);
    ~SepetModulu() override;

    SepetSayfasi *sepetSayfasi() const { return m_sepetSayfa; }
    SanalPosSayfasi *sanalPosSayfasi() const { return m_posSayfa; }
    bx::basket::Sepet &sepet() { return *m_sepet; }
    bx::basket::SanalPos &sanalPos() { return *m_pos; }
    bx::basket::SiparisGonder &gonder() { return *m_gonder; }
    const bx::basket::SepetAyarlari &ayarlar() const { return m_ayar; }

    // The company settings were read: settings, columns and shipping places again.
    void ayarlariYukle();

    // IKatalogIslemleri: the add-to-basket entry of every product list.
    void SepeteEkle(const QString &stokKodu, const QString &gonderimYeri) override;

private:
    AnaPencere &m_ana;
    signin::AppContext &m_ctx;
    bx::basket::SepetAyarlari m_ayar;
    std::unique_ptr<bx::basket::Sepet> m_sepet;
    std::unique_ptr<bx::basket::SanalPos> m_pos;
    std::unique_ptr<bx::basket::SiparisGonder> m_gonder;
    std::unique_ptr<SevkBilgiGosterici> m_sevk;
    std::unique_ptr<bx::accounts::VadeKontrolHook> m_vade;
    SepetSayfasi *m_sepetSayfa = nullptr;
    SanalPosSayfasi *m_posSayfa = nullptr;

    void sevkiyatYerleri();
    void musteriYukle(const QString &kod, int terminal);
};

} // namespace bx::ui
