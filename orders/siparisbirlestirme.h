#pragma once
// "Sipariş Birleştirme": open lines of one customer's ERP orders become one
// delivery note. The quantity delivered per line is the open quantity limited
// by the stock balance (KESILECEKMIK). Optionally only lines that a balance
// operation marked for shipping are offered, and those operations close with
// the note.
#include "db/rowset.h"
#include "orders/siparisayar.h"
#include "dialogs/listdef.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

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

class ISiparisBirlestirmeView {
public:
    enum class Alan {
        SiparisNo,
        CariKodu,
        IrsaliyeNo
    };
    virtual ~ISiparisBirlestirmeView() = default;
    virtual void odakla(Alan alan) = 0;
    // Fields, lines or the selection total changed.
    virtual void yenile() = 0;
    // The company's own control sheet for a saved note; throws on failure.
    virtual void kontrolFisiYazdir(const QString &irsaliyeNo, const QString &cariKod) = 0;
};

class SiparisBirlestirme {
public:
    // `netsis` opens the ERP company connection when it is not open, or
    // returns null after telling the user why.
    SiparisBirlestirme(db::Connection &siparis, std::function<db::Connection *()> netsis, dialogs::Dialogs &dialogs,
                       const signin::TProgramUser &user, const SiparisAyarlari &ayar, erp::NetOpenX &erp);

    void setView(ISiparisBirlestirmeView *v) { m_view = v; }

    // Window opened: branch codes, today, serial, "Basım".
    void ac();
    // Opened for a customer (from the transfer and the balance desk): the
    // customer is checked and the lines loaded.
    void cariIleAc(const QString &cariKod, bool bakiyeIslemleri = false);

    // Fields; editing the order number or the customer closes the lines.
    QString siparisNo() const { return m_siparisNo; }
    QString cariKodu() const { return m_cariKodu; }
    void setSiparisNo(const QString &v);
    void setCariKodu(const QString &v);
    QStringList subeKodlari() const { return m_subeler; }
    int seciliSube() const { return m_sube; }
    void setSeciliSube(int i)
    {
        if (i >= 0 && i < m_subeler.size()) m_sube = i;
    }
    int subeKodu() const;
    bool bakiyeIslemleri = false; // "Sipariş Bakiye İşlemlerindekini getir"
    QString irsaliyeNo;           // up to 15 characters
    QDate tarih;
    QString seri;
    bool basim = false;

    // Leaving the fields: false when the focus stays (or goes back).
    bool siparisNoCikis();
    bool cariKoduCikis();
    // The lookup buttons beside the two fields.
    void siparisNoSec();
    void cariKoduSec();

    // "Stokları Getir".
    void stoklariGetir();
    db::RowSetPtr satirlar() const { return m_satirlar; }
    bool satirlarAcik() const { return bool(m_satirlar); }
    int satirSayisi() const { return m_satirlar ? m_satirlar->rowCount() : 0; }
    QVariant deger(int row, const QString &field) const;
    // The order's description fields (ACIK1..ACIK14) of the first loaded line.
    bool aciklamaVar() const { return m_aciklamaVar; }
    const std::array<QString, 14> &aciklamalar() const { return m_acik; }

    // Selected rows, in the order they were selected.
    void setSecim(const QList<int> &rows);
    const QList<int> &secim() const { return m_secim; }
    double secimTutari() const;
    QString secimEtiketi() const; // "Seçilenlerin Tutarı : " + "0.00"

    // "İrsaliye Oluştur": true when a note was written. A failure while
    // writing throws bx::Error "Netsis Uyari Mesajı: ...".
    bool irsaliyeOlustur();
    QString sonIrsaliyeNo() const { return m_sonIrsaliye; }

    // The grid of the window.
    static dialogs::ListDef listDef();

private:
    db::Connection &m_siparis;
    std::function<db::Connection *()> m_netsisBaglan;
    dialogs::Dialogs &m_dialogs;
    const signin::TProgramUser &m_user;
    const SiparisAyarlari &m_ayar;
    erp::NetOpenX &m_erp;
    ISiparisBirlestirmeView *m_view = nullptr;

    QString m_siparisNo;
    QString m_cariKodu;
    QStringList m_subeler;
    int m_sube = -1;
    bool m_cariVar = false;
    bool m_iskosul = false;
    QString m_cariPlasiyer;
    db::RowSetPtr m_satirlar;
    db::Connection *m_satirBaglanti = nullptr;
    QList<int> m_secim;
    bool m_aciklamaVar = false;
    std::array<QString, 14> m_acik;
    QString m_sonIrsaliye;

    void satirlariKapat();
    void odakla(ISiparisBirlestirmeView::Alan a)
    {
        if (m_view) m_view->odakla(a);
    }
    void yenile()
    {
        if (m_view) m_view->yenile();
    }
    void temizle();
    void aciklamalariYukle();
};

// Branch codes of the window: TB_SUBELER with several branches, else TB_AYARLAR.
QStringList subeKodlariYukle(db::Connection &c, bool isCokluSube);

} // namespace bx::orders
