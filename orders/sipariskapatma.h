#pragma once
// "Sipariş Kapatma": open lines of ERP customer orders that will not be
// delivered are closed by hand, by order or customer, or by brand. Each
// selected line gets two update statements run through the ERP's query
// operation; no document is written. There is no transaction: lines closed
// before an error stay closed.
#include "db/rowset.h"
#include "orders/siparisayar.h"
#include "dialogs/listdef.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace bx::signin {
class TProgramUser;
}
namespace bx::dialogs {
class Dialogs;
}
namespace bx::db {
class Connection;
}
namespace bx::erp {
class NetOpenX;
}

namespace bx::orders {

class ISiparisKapatmaView {
public:
    enum class Alan {
        SiparisNo,
        CariKodu,
        Marka
    };
    virtual ~ISiparisKapatmaView() = default;
    virtual void odakla(Alan alan) = 0;
    virtual void yenile() = 0;
};

class SiparisKapatma {
public:
    enum class Pencere {
        SiparisCari,
        Marka
    };

    SiparisKapatma(Pencere pencere, db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user,
                   const SiparisAyarlari &ayar, erp::NetOpenX &erp);
    void setView(ISiparisKapatmaView *v) { m_view = v; }
    Pencere pencere() const { return m_pencere; }

    void ac();
    // Opened from the balance desk for a customer's cancelling operations.
    void cariIleAc(const QString &cariKod);

    QString siparisNo() const { return m_siparisNo; }
    QString cariKodu() const { return m_cariKodu; }
    QString marka() const { return m_marka; }
    void setSiparisNo(const QString &v);
    void setCariKodu(const QString &v);
    void setMarka(const QString &v);
    bool bakiyeIslemleri = false; // "Sipariş Bakiye İşlemlerindekini getir"
    QStringList subeKodlari() const { return m_subeler; }
    void setSeciliSube(int i)
    {
        if (i >= 0 && i < m_subeler.size()) m_sube = i;
    }
    int seciliSube() const { return m_sube; }
    int subeKodu() const;

    bool siparisNoCikis();
    bool cariKoduCikis();
    bool markaCikis();
    // The lookup buttons beside the fields.
    void siparisNoSec();
    void cariKoduSec();
    void markaSec();

    void stoklariGetir();
    db::RowSetPtr satirlar() const { return m_satirlar; }
    int satirSayisi() const { return m_satirlar ? m_satirlar->rowCount() : 0; }
    QVariant deger(int row, const QString &field) const;
    void setSecim(const QList<int> &rows);
    const QList<int> &secim() const { return m_secim; }

    // "Siparişleri Kapat": true when lines were closed. A failing statement
    // throws bx::Error "Netsis Uyari Mesajı: ...".
    bool siparisleriKapat();

    // The two statements for one line, values quoted.
    static QString sipatraKapat(const QString &fisNo, const QString &stokKodu, const QString &sipKont, const QString &cariKod);
    static QString stharKapat(const QString &fisNo, const QString &stokKodu, const QString &sipKont);

    static dialogs::ListDef listDef();

private:
    Pencere m_pencere;
    db::Connection &m_c;
    dialogs::Dialogs &m_dialogs;
    const signin::TProgramUser &m_user;
    const SiparisAyarlari &m_ayar;
    erp::NetOpenX &m_erp;
    ISiparisKapatmaView *m_view = nullptr;
    QString m_siparisNo, m_cariKodu, m_marka;
    QStringList m_subeler;
    int m_sube = -1;
    db::RowSetPtr m_satirlar;
    QList<int> m_secim;

    void odakla(ISiparisKapatmaView::Alan a)
    {
        if (m_view) m_view->odakla(a);
    }
    void yenile()
    {
        if (m_view) m_view->yenile();
    }
    void satirlariKapat()
    {
        m_satirlar.reset();
        m_secim.clear();
    }
};

} // namespace bx::orders
