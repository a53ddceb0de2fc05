#pragma once
// The accounts in the main window: the logic of the finance, representative,
// sales-support and stock pages, their screens, the windows they open and the
// main window's signals they follow. The composition root creates one.
#include "accounts/analizler.h"
#include "accounts/carihesap.h"
#include "accounts/faturadetay.h"
#include "accounts/tahsilat.h"
#include "accounts/yaslandirma.h"
#include "ui/accounts/listepaneli.h"

#include <QObject>
#include <memory>

namespace bx::signin {
struct AppContext;
}

namespace bx::ui {

class AnaPencere;
class CariMarkaSatisSekmesi;
class FinansSayfasi;
class PlasiyerSayfasi;
class RaporOnizleme;
class SatisDestekSekmeleri;

class HesapModulu : public QObject {
    Q_OBJECT
public:
    HesapModulu(AnaPencere &ana, signin::AppContext &ctx);
    ~HesapModulu() override;

    FinansSayfasi &finans() { return *m_finans; }
    PlasiyerSayfasi &plasiyer() { return *m_plasiyer; }
    SatisDestekSekmeleri &satisDestek() { return *m_satisDestek; }
    CariMarkaSatisSekmesi &markaSatis() { return *m_marka; }
    RaporOnizleme &onizleme() { return *m_onizleme; }
    accounts::CariHesap &cariHesap() { return *m_hesap; }
    accounts::Yaslandirma &yaslandirma() { return *m_yas; }

    // The windows the pages open, each modal.
    void faturaDetayAc(const accounts::FaturaAcilis &acilis);
    void eBelgeAc(const QString &url);
    void tahsilatFormuAc(const QString &kod, const QString &isim, const QDate &tarih);
    // The search list's "Cari Bazda Stok Hareket" and "Stok Hareket".
    void cariStokHareketAc(const QString &stokKodu);
    void stokHareketAc(const QString &stokKodu);
    // "Sevke Hazır" double click: the orders-to-delivery-note window, once it exists.
    void setIrsaliyeyeAktar(std::function<void(const QString &cariKod)> f);

private:
    AnaPencere &m_ana;
    signin::AppContext &m_ctx;
    std::unique_ptr<RaporOnizleme> m_onizleme;
    std::unique_ptr<accounts::CariHesap> m_hesap;
    std::unique_ptr<accounts::Yaslandirma> m_yas;
    std::unique_ptr<accounts::TahsilatListesi> m_tahsilat;
    std::unique_ptr<accounts::Analizler> m_analiz;
    FinansSayfasi *m_finans = nullptr;
    PlasiyerSayfasi *m_plasiyer = nullptr;
    SatisDestekSekmeleri *m_satisDestek = nullptr;
    CariMarkaSatisSekmesi *m_marka = nullptr;
    bool m_finanstaydi = false;

    HataYakala hata();
    void elemanlariUygula();
    QString stokAdi(const QString &stokKodu);
};

} // namespace bx::ui
