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

struct AppContext;
class TfrmListeMain;
class TSiparisOnaySayfasi;
class TSiparisSayfasi;
class TSekmeliSayfa;
class TIslemlerSekmesi;
class TMusteriSiparisBakiyeleriSekmesi;
namespace bx::erp { class SimuleErp; }

class TSiparisModulu : public QObject {
    Q_OBJECT
public:
    TSiparisModulu(TfrmListeMain &ana, AppContext &ctx);
    ~TSiparisModulu() override;

    TSiparisOnaySayfasi *onaySayfasi() const { return m_onaySayfa; }
    TSiparisSayfasi *siparisSayfasi() const { return m_siparisSayfa; }
    TSekmeliSayfa *satisDestekSayfasi() const { return m_satisDestek; }
    TIslemlerSekmesi *islemlerSekmesi() const { return m_islemler; }
    bx::orders::SiparisOnay &onay() { return *m_onay; }
    // The ERP behind the transfers; null on an installation without one.
    bx::erp::SimuleErp *simuleErp();

    // Windows.
    void siparisDetayAc(qint64 siparisNo);
    void irsaliyeAc(const QString &cariKod = QString(), bool bakiyeIslemleri = false);
    void kapatmaAc(const QString &cariKod = QString());
    void markaKapatmaAc();
    void kararlarAc(const bx::RowSet &bakiyeler);
    void stokBazindaBakiye(const QString &stokKodu);
    void cariBazindaBakiye();
    void kontrolFisiYazdir(const QString &irsaliyeNo, const QString &cariKod);

private:
    TfrmListeMain &m_ana;
    AppContext &m_ctx;
    bx::orders::SiparisAyarlari m_ayar;
    std::unique_ptr<bx::erp::SimuleErp> m_erp;
    std::unique_ptr<bx::erp::NetOpenX> m_netopenx;
    std::unique_ptr<bx::orders::SiparisOnay> m_onay;
    std::unique_ptr<bx::orders::SiparisTakip> m_onaysiz;
    std::unique_ptr<bx::orders::SiparisTakip> m_onayli;
    std::unique_ptr<bx::orders::SiparisBakiyeleri> m_bakiyeler;
    std::unique_ptr<bx::orders::BakiyeIslemMasasi> m_masa;
    TSiparisOnaySayfasi *m_onaySayfa = nullptr;
    TSiparisSayfasi *m_siparisSayfa = nullptr;
    TSekmeliSayfa *m_satisDestek = nullptr;
    TSekmeliSayfa *m_siparisIslemleri = nullptr;
    TIslemlerSekmesi *m_islemler = nullptr;
    TMusteriSiparisBakiyeleriSekmesi *m_plsBakiye = nullptr;

    bx::erp::NetOpenX &erp();
    void ayarlariYenile();
    bool onayOnde() const;
    bx::db::Connection *netsisBaglantisi();
    void hata(const std::exception &e);

    struct MasaView;
    std::unique_ptr<bx::orders::BakiyeIslemMasasiView> m_masaView;
};
