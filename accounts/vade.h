#pragma once
// Average maturity: the calculator behind "Vade Tarihi Hesaplama" and the
// overdue-debt warning of the main window.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace bx::db {
class Connection;
} // namespace bx::db

namespace bx::dialogs {
class Dialogs;
} // namespace bx::dialogs

namespace bx::settings {
class TProperties;
} // namespace bx::settings

namespace bx::accounts {

// Nearest integer, halves to the even neighbour (62.5 -> 62, 63.5 -> 64).
qint64 roundHalfEven(double value);

struct VadeSatiri {
    int INC_KEYNO = 0;
    QDateTime VD_VADE;
    double VD_TUTAR = 0;
    double VD_TOPLAM = 0;
    int VD_GUN = 0;
    QDate VD_ORTVADE;
};

// The window binds to this: it shows the rows and the three results, and
// moves the focus where the logic says.
class IVadeHesapView {
public:
    virtual ~IVadeHesapView() = default;
    enum class Alan {
        BazTarihi,
        VadeTarihi,
        Tutar
    };
    virtual void odakla(Alan alan) = 0;
    // Rows, totals or box states changed.
    virtual void yenile() = 0;
};

class VadeHesaplayici {
public:
    // `today` is asked whenever the calculator needs the current date.
    explicit VadeHesaplayici(std::function<QDate()> today = [] { return QDate::currentDate(); });

    void setView(IVadeHesapView *view) { m_view = view; }

    // Window opened: base and due date today, amount 0, empty rows.
    void goster();
    // Leaving the amount box.
    void tutarCikis();
    // "Satır Sil" on the row at `index` (position in the list).
    void satirSil(int index);
    // "Baz Tarih Değiştir".
    void bazTarihDegistir();
    // Leaving the base date box.
    void bazTarihiCikis();
    // "Temizle".
    void temizle();

    // Day count from the base date, truncated toward zero.
    int gunSayisi(const QDateTime &vade) const;

    // Boxes of the window.
    QDate bazTarihi;
    QDateTime vadeTarihi;
    double tutar = 0;
    bool bazTarihiEtkin = true;

    // Results shown.
    double toplam() const { return m_toplamGoster; }
    int ortGun() const { return m_gunGoster; }
    QDate ortVade() const { return m_vadeGoster; }

    const QList<VadeSatiri> &satirlar() const { return m_satirlar; }
    int sonNumara() const { return m_n; }

private:
    std::function<QDate()> m_today;
    IVadeHesapView *m_view = nullptr;
    QList<VadeSatiri> m_satirlar;
    double m_T = 0;
    double m_W = 0;
    int m_n = 0;
    bool m_yenidenBazla = false;
    double m_toplamGoster = 0;
    int m_gunGoster = 0;
    QDate m_vadeGoster;

    void hesapla(VadeSatiri &satir);
    void yenidenHesapla();
    void odakla(IVadeHesapView::Alan a)
    {
        if (m_view) m_view->odakla(a);
    }
    void yenile()
    {
        if (m_view) m_view->yenile();
    }
};

// The company settings the overdue warning reads.
struct VadeAyarlari {
    bool Vade_UyariSistemi = false;
    double Vade_AltLimit = 0;
    int Vade_GecmisGun = 0;
    QString Vade_Mesaj;
};

VadeAyarlari vadeAyarlari(const settings::TProperties &p);

// The overdue-debt warning of the main window: asks the server how much of the
// working customer's debt is overdue and warns above the limit. Returns true
// when the warning was shown. Database errors are not caught.
bool VadeKontrol(db::Connection &c, dialogs::Dialogs &dialogs, const VadeAyarlari &ayar, const QString &cariKodu);

// What start-up and the customer choice call: the warning of the working customer.
class VadeKontrolHook {
public:
    VadeKontrolHook(db::Connection &c, dialogs::Dialogs &dialogs, std::function<VadeAyarlari()> ayarlar,
                    std::function<QString()> cariKodu)
        : m_c(c), m_dialogs(dialogs), m_ayarlar(std::move(ayarlar)), m_cari(std::move(cariKodu)) {}
    // After the edition profiles are applied at start-up.
    bool baslangicta() { return calistir(); }
    // After a representative picked a customer, before the aging check.
    bool musteriSecildiginde() { return calistir(); }

private:
    db::Connection &m_c;
    dialogs::Dialogs &m_dialogs;
    std::function<VadeAyarlari()> m_ayarlar;
    std::function<QString()> m_cari;
    bool calistir() { return VadeKontrol(m_c, m_dialogs, m_ayarlar(), m_cari()); }
};

} // namespace bx::accounts
