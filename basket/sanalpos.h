#pragma once
// Online payment: the payment decision, the payment requests that the server
// numbers, the payment page addresses, the second payment system, the card
// receipts and the payment watch of sales-support users.
#include "basket/sepetortak.h"
#include "db/rowset.h"
#include "dialogs/listdef.h"

#include <QList>
#include <QPair>
#include <QString>

namespace bx::db {
class Connection;
} // namespace bx::db

namespace bx::dialogs {
class Dialogs;
} // namespace bx::dialogs

namespace bx::signin {
class TProgramUser;
} // namespace bx::signin

namespace bx::basket {

struct OdemeKarari {
    bool odemeOnce = false; // the order must be paid first
    double tutar = 0;       // amount to pay
};

// "EXEC ap_OdemeyeYonlendir :CARIKOD,:TUTAR,:NAKLIYE".
OdemeKarari odemeyeYonlendir(db::Connection &c, const QString &cariKodu, double tutar, bool nakliye);

// One payment request (ap_OdemeIstekKaydet).
struct OdemeIstegi {
    QString CARIKOD;
    QString PLASIYERMI;
    QString PLASIYERKODU;
    int TERMINALNO = 0;
    bool TUMU = false;
    QString SIPARISNOT;
    QString SEVKTIPI;
    QString SEVKFIRMA;
    QString GONDERENID;
    double NAKLIYE = 0;
    QString SUBEKODU;
    QString DEPOKODU;
    double TUTAR = 0;
};
// Records the request; returns the payment number the server assigned.
int odemeIstekKaydet(db::Connection &c, const OdemeIstegi &istek);
// The "DIREK POS" request of the working customer.
OdemeIstegi direkPosIstegi(const signin::TProgramUser &user);

// A card receipt, ready to be painted: title, labelled fields, the sentence and the foot.
struct MakbuzBilgisi {
    QString baslik;
    QString firma;
    QList<QPair<QString, QString>> alanlar; // label (with ":"), value
    QString cumle;
    QString altBilgi;
};

class ISanalPosView {
public:
    virtual ~ISanalPosView() = default;
    // Main window to the payment page with the tab "Sanal Pos İşlem" selected
    // (showing the tab calls SanalPos::islemSekmesiGosterildi).
    virtual void islemSekmesineGec() = 0;
    // Loads an address into the browser of "Sanal Pos İşlem" / "Sanal Pos 2".
    virtual void tarayicidaAc(const QString &url) = 0;
    virtual void tarayici2deAc(const QString &url) = 0;
    virtual void ikinciSekmeGorunur(bool gorunur) = 0;
};

class SanalPos {
public:
    SanalPos(db::Connection &c, dialogs::Dialogs &dialogs, const signin::TProgramUser &user, SepetAyarlari &ayar);
    void setView(ISanalPosView *view) { m_view = view; }

    // SanalPosUrl + "Home/IndexNewLite?SiparisOnNo=" + number.
    QString odemeAdresi(int odemeNo) const;
    // Opens the payment page: the default browser with PosExternal, else the embedded one.
    void odemeSayfasiAc(int odemeNo);

    // Hand-over from an order whose payment decision said pay first; returns the payment number.
    int odemeyeDevret(const OdemeIstegi &istek);
    // Tab "Sanal Pos İşlem" shown, or its "Sayfayı Yenile".
    void islemSekmesiGosterildi();
    bool islemSekmesiIsaretli() const { return m_servisEdildi; }

    // Second payment system, checked once when the main window is shown.
    bool ikinciSistemKontrol();
    bool ikinciSistemAktif() const { return m_ikinciAktif; }
    QString ikinciSistemAdresi() const;
    // Tab "Sanal Pos 2" shown, or its "Sayfayı Yenile"; errors are ignored.
    void ikinciSekmeGosterildi();

    // "Pos Makbuzları": the receipts of the working customer; focus on the last row.
    db::RowSetPtr makbuzlar();
    int makbuzOdak() const { return m_makbuzOdak; }
    static dialogs::ListDef makbuzListDef();
    MakbuzBilgisi makbuz(int row) const;

    // Payment watch tick (every 65 s); errors are ignored. True when a popup was raised.
    bool posMesajKontrol();

private:
    db::Connection &m_c;
    dialogs::Dialogs &m_dialogs;
    const signin::TProgramUser &m_user;
    SepetAyarlari &m_ayar;
    ISanalPosView *m_view = nullptr;
    bool m_servisEdildi = false;
    bool m_ikinciAktif = false;
    db::RowSetPtr m_makbuzlar;
    int m_makbuzOdak = -1;

    void adresAc(const QString &url, bool ikinci);
};

} // namespace bx::basket
