#pragma once
// The two rotating banners at the top of the main window and the footer
// banner at its bottom: the lists the server gives, their rotation and reload
// counters, the arrows, and what a double click on a picture does.
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

class QTimer;

namespace bx::db {
class Connection;
}
namespace bx::dialogs {
class Dialogs;
}
namespace bx::settings {
class TAyar;
}

namespace bx::messaging {

enum class BannerAlani {
    Sol,
    Sag,
    Alt
};

// One picture of a banner list.
struct BannerOgesi {
    int INCKEYNO = 0;
    QByteArray RESIM; // JPEG
    QString ARAMATEXT;
    QString MARKA;
    QString LINK;
    QString ISLINK; // "A" search, "W" web address
};

// One banner list with its cursor and tick counter. The cursor behaves like
// a data set's: stepping from the last item leaves the last item current and
// marks the end; the next step goes back to the first item.
class BannerListesi {
public:
    // sorgu: the list's statement; azalan: ordered by descending INCKEYNO.
    BannerListesi(QString sorgu, bool azalan);

    const QString &sorgu() const { return m_sorgu; }
    bool yuklu() const { return m_yuklu; }
    bool sonda() const { return m_sonda; }
    int sayac() const { return m_sayac; }
    int konum() const { return m_liste.isEmpty() ? -1 : m_konum; }
    int adet() const { return int(m_liste.size()); }
    int yuklemeSayisi() const { return m_yuklemeler; }
    // The current item; null when the list is empty or not loaded.
    const BannerOgesi *gecerli() const;

    // Runs the statement, replaces the list with all its rows and goes to the
    // first item. Database errors are thrown and leave the list as it was.
    void yukle(db::Connection &db);
    // One timer tick: step (or load at the first tick), count, and reload
    // when the counter reaches `tekrar`.
    void tik(db::Connection &db, int tekrar);
    // The arrows: a step without counting, and one item back.
    void ileri();
    void geri();

private:
    QString m_sorgu;
    bool m_azalan;
    QList<BannerOgesi> m_liste;
    int m_konum = 0;
    bool m_sonda = false;
    bool m_yuklu = false;
    int m_sayac = 0;
    int m_yuklemeler = 0;

    void ilk();
    void sonraki();
};

// What the banner areas need from the main window.
class IBannerView {
public:
    virtual ~IBannerView() = default;
    // The area shows this picture (empty bytes: nothing) with this hint.
    virtual void bannerGoster(BannerAlani alan, const QByteArray &resim, const QString &ipucu) = 0;
    virtual bool altBannerGorunur() const = 0;
    virtual void setAltBannerGorunur(bool gorunur) = 0;
};

class Bannerlar {
public:
    Bannerlar(db::Connection &db, const settings::TAyar &ayar, dialogs::Dialogs &dialogs, IBannerView &view);

    // A banner with a search puts its texts into the quick-search and brand
    // boxes, runs the search and clears both boxes.
    std::function<void(const QString &aramaText, const QString &marka)> aramaYap;

    BannerListesi &liste(BannerAlani alan);

    // tmrBannerTimer and tmrFooterTimer: errors are ignored, the next tick tries again.
    void tmrBannerTimer();
    void tmrFooterTimer();
    // imgLeftBannerDblClick, imgRightBannerDblClick, imgFooterDblClick; the
    // area's timer pauses for the action.
    void resimCiftTiklama(BannerAlani alan, QTimer *zamanlayici = nullptr);
    // "İleri" / "Geri": both top banners, only when both are loaded.
    void btnNextClick();
    void btnPriorClick();
    // The footer's arrows.
    void btnFooterNextClick();
    void btnFooterPriorClick();
    // "Footer Aç" (F11): shows or hides the footer when it is active.
    void actFooterExecute();

    static const QString kIpucu;

private:
    db::Connection &m_db;
    const settings::TAyar &m_ayar;
    dialogs::Dialogs &m_dialogs;
    IBannerView &m_view;
    BannerListesi m_sol;
    BannerListesi m_sag;
    BannerListesi m_alt;

    void goster(BannerAlani alan);
    void tik(BannerAlani alan);
};

} // namespace bx::messaging
