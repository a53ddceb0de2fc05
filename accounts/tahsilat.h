#pragma once
// Visits and collections: the form "Ziyaret / Tahsilat Formu" of one customer
// and day, the representatives' list of visits and collections, and the
// share of collections and returns in sales.
#include "db/rowset.h"
#include "dialogs/listdef.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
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

namespace bx::accounts {

// The payment methods in list order; the position decides the due date.
const QStringList &tahsilatSekilleri();

// The form binds to this: it shows the fields and moves the focus.
class TahsilatFormuView {
public:
    virtual ~TahsilatFormuView() = default;
    enum class Alan {
        TahsilatSekli,
        Miktar
    };
    virtual void odakla(Alan alan) = 0;
    // Inputs, list or status line changed.
    virtual void yenile() = 0;
};

class TahsilatFormu {
public:
    // `simdi` is asked whenever the form needs the current moment.
    TahsilatFormu(
        db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user,
        std::function<QDateTime()> simdi = [] { return QDateTime::currentDateTime(); });
    void setView(TahsilatFormuView *view) { m_view = view; }

    // Opening for a customer and day.
    void ac(const QString &cariKodu, const QString &cariAdi, const QDate &tarih);
    QString cariKodu() const { return m_cariKodu; }
    QString cariAdi() const { return m_cariAdi; }
    QDate formTarihi() const { return m_tarih; }

    // Inputs.
    QString tahsilatSekli;
    QDate vade;
    double miktar = 0;
    QString notu;
    bool vadeKilitli() const { return m_vadeKilitli; }
    // A method chosen or typed: locks the due date to today for all but "Çek" and "Senet".
    void tahsilatSekliSecildi(const QString &metin);

    // The save button; false when nothing was saved (amount 0).
    bool kaydet();
    // "Kayıt Sil" on a list row.
    void kayitSil(int row);
    void listeYukle();
    db::RowSetPtr liste() const { return m_liste; }
    // The status line.
    QString ortalamaVade() const { return m_ortalamaVade; }
    QString toplam() const { return m_toplam; }
    QString belgeAdedi() const { return m_belgeAdedi; }

    // The visit of the day.
    bool ziyaretYeni() const { return m_ziyaretYeni; }
    QDateTime girisTarihi() const { return m_giris; }
    QDateTime cikisTarihi() const { return m_cikis; }
    QString ziyaretNotlari() const { return m_notlar; }
    void setCikisTarihi(const QDateTime &t);
    void setZiyaretNotlari(const QString &notlar);
    // "Tamam" or the close box: stores the visit where the rules say.
    void kapat();

    static dialogs::ListDef listeDef();
    static inline const QString kSilSorusu = QStringLiteral("Kayıt silinecek eminmisiniz..");
    static inline const QString kZiyaretSorusu = QStringLiteral("Ziyaret kaydı oluşturulsun mu?");

private:
    db::Connection &m_c;
    dialogs::Dialogs &m_dialogs;
    const signin::TProgramUser &m_user;
    std::function<QDateTime()> m_simdi;
    TahsilatFormuView *m_view = nullptr;
    QString m_cariKodu, m_cariAdi;
    QDate m_tarih;
    bool m_vadeKilitli = true;
    db::RowSetPtr m_liste;
    QString m_ortalamaVade, m_toplam, m_belgeAdedi;
    bool m_ziyaretYeni = false;
    bool m_ziyaretDegisti = false;
    QDate m_ziyaretTarihi;
    QDateTime m_giris, m_cikis;
    QString m_notlar;

    QDate bugun() const { return m_simdi().date(); }
    void girdileriSifirla();
    void odakla(TahsilatFormuView::Alan a)
    {
        if (m_view) m_view->odakla(a);
    }
    void yenile()
    {
        if (m_view) m_view->yenile();
    }
};

// The representative area's "Tahsilat Listesi" and "Tahsilat ve İade Analizi".
class TahsilatListesi {
public:
    TahsilatListesi(db::Connection &c, const signin::TProgramUser &user) : m_c(c), m_user(user) {}
    // "Getir" of the list.
    db::RowSetPtr btnTahsilatGetirClick(const QDate &bas, const QDate &bit);
    // "Getir" of the analysis (month numbers 1 to 12); ISLEM comes back as shown.
    db::RowSetPtr btnTahsilatAnaliziClick(int bas, int bit);
    static QString islemMetni(const QString &islem);
    static dialogs::ListDef listeDef();
    static dialogs::ListDef analizDef();

private:
    db::Connection &m_c;
    const signin::TProgramUser &m_user;
};

// "Ocak" to "Aralık".
const QStringList &aylar();

} // namespace bx::accounts
