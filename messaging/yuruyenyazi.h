#pragma once
// The news ticker: a one-line scrolling text that goes through the server's
// short texts, each for its own time, and reloads them after a number of passes.
#include <QList>
#include <QString>

class QTimer;

namespace bx::db {
class Connection;
}
namespace bx::settings {
class TAyar;
}
namespace bx::signin {
class TProgramUser;
}

namespace bx::messaging {

struct YuruyenYaziOgesi {
    QString yazi;
    int sure = 0; // seconds to show it
};

class IYuruyenYaziView {
public:
    virtual ~IYuruyenYaziView() = default;
    virtual void kaydirmaDurdur() = 0;
    // The scrolling text and its hint.
    virtual void setYazi(const QString &yazi) = 0;
    virtual void kaydirmaBaslat() = 0;
    // Scroll delay (company setting YAZIHIZI).
    virtual void setKaydirmaGecikmesi(int gecikme) = 0;
};

class YuruyenYazi {
public:
    YuruyenYazi(db::Connection &db, const signin::TProgramUser &user, const settings::TAyar &ayar, IYuruyenYaziView &view);

    // tmrYuruyenYaziTimer: steps the ticker; the timer pauses while it runs
    // and then waits for the shown text's time. Errors are ignored.
    void tmrYuruyenYaziTimer(QTimer *t = nullptr);

    int gecis() const { return m_gecis; } // pass counter, 0 before the first load
    bool yuklu() const { return m_yuklu; }
    bool sonda() const { return m_sonda; }
    int adet() const { return int(m_liste.size()); }
    int konum() const { return m_liste.isEmpty() ? -1 : m_konum; }
    int yuklemeSayisi() const { return m_yuklemeler; }
    QString gecerliYazi() const { return m_liste.isEmpty() ? QString() : m_liste[m_konum].yazi; }
    // The interval the timer was given last, in milliseconds (30000 at first).
    int aralik() const { return m_aralik; }

    static const QString kSorgu;
    static constexpr int kIlkAralik = 30000;

private:
    db::Connection &m_db;
    const signin::TProgramUser &m_user;
    const settings::TAyar &m_ayar;
    IYuruyenYaziView &m_view;
    QList<YuruyenYaziOgesi> m_liste;
    int m_konum = 0;
    bool m_sonda = false;
    bool m_yuklu = false;
    int m_gecis = 0;
    int m_yuklemeler = 0;
    int m_aralik = kIlkAralik;

    void yukle();
};

} // namespace bx::messaging
