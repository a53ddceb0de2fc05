#pragma once
// Order administration in the main window: owns the logic objects and the
// ERP adapter, puts the "Sipariş", "Satış Destek" and "Sipariş İşlemleri"
// pages in place, answers the desk timer and the start-up balance check,
// and opens the order windows from the desk, the balance desk, the search
// list and the orders page.
#include "erp/netopenx.h"
#include "orders/siparisayar.h"
#include "orders/siparisbakiye.h"
#include "orders/siparisonay.h"

#include <QObject>
#include <memory>

#include <functional>

namespace bx::erp {
class SimuleErp;
} // namespace bx::erp

namespace bx::signin {
struct AppContext;
} // namespace bx::signin

namespace bx::ui {

class AnaPencere;
class IslemlerSekmesi;
class MusteriSiparisBakiyeleriSekmesi;
class SekmeliSayfa;
class SiparisOnaySayfasi;
class SiparisSayfasi;

class SiparisModulu : public QObject {
    Q_OBJECT
public:
    SiparisModulu(AnaPencere &ana, signin::AppContext &ctx);
    ~SiparisModulu() override;

    SiparisOnaySayfasi *onaySayfasi() const { return m_onaySayfa; }
    SiparisSayfasi *siparisSayfasi() const { return m_siparisSayfa; }
    SekmeliSayfa *satisDestekSayfasi() const { return m_satisDestek; }
    IslemlerSekmesi *islemlerSekmesi() const { return m_islemler; }
    orders::SiparisOnay &onay() { return *m_onay; }
    // Whether the search list shows its balance column (the balance decisions follow it).
    void setAramaBakiyeGorunur(std::function<bool()> f) { m_aramaBakiye = std::move(f); }
    // The ERP behind the transfers; null on an installation without one.
    erp::SimuleErp *simuleErp();

    // Windows.
    void siparisDetayAc(qint64 siparisNo);
    void irsaliyeAc(const QString &cariKod = QString(), bool bakiyeIslemleri = false);
    void kapatmaAc(const QString &cariKod = QString());
    void markaKapatmaAc();
    void kararlarAc(const db::RowSet &bakiyeler);
    void stokBazindaBakiye(const QString &stokKodu);
    void cariBazindaBakiye();
    void kontrolFisiYazdir(const QString &irsaliyeNo, const QString &cariKod);

private:
    AnaPencere &m_ana;
    signin::AppContext &m_ctx;
    std::function<bool()> m_aramaBakiye;
    orders::SiparisAyarlari m_ayar;
    std::unique_ptr<erp::SimuleErp> m_erp;
    std::unique_ptr<erp::NetOpenX> m_netopenx;
    std::unique_ptr<orders::SiparisOnay> m_onay;
    std::unique_ptr<orders::SiparisTakip> m_onaysiz;
    std::unique_ptr<orders::SiparisTakip> m_onayli;
    std::unique_ptr<orders::SiparisBakiyeleri> m_bakiyeler;
    std::unique_ptr<orders::BakiyeIslemMasasi> m_masa;
    SiparisOnaySayfasi *m_onaySayfa = nullptr;
    SiparisSayfasi *m_siparisSayfa = nullptr;
    SekmeliSayfa *m_satisDestek = nullptr;
    SekmeliSayfa *m_siparisIslemleri = nullptr;
    IslemlerSekmesi *m_islemler = nullptr;
    MusteriSiparisBakiyeleriSekmesi *m_plsBakiye = nullptr;

    erp::NetOpenX &erp();
    void ayarlariYenile();
    bool onayOnde() const;
    db::Connection *netsisBaglantisi();
    void hata(const std::exception &e);

    struct MasaView;
    std::unique_ptr<orders::IBakiyeIslemMasasiView> m_masaView;
};

} // namespace bx::ui
