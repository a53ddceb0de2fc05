/*
 * Declares a page whose lists are public pointers, set once by the constructor and owned by Qt's
 * parent tree, so other code may use them but must not delete them. The accounts objects come in
 * as references, while windows outside the page are reached through the callbacks of Baglantilar.
 * Call setBaglantilar after construction; until then a chosen row or the new-entry button opens no
 * form.
 */
#pragma once
// The representative area ("Plasiyer"): the region aging, visits and
// collections, and the representative's analyses.
#include "accounts/analizler.h"
#include "accounts/carihesap.h"
#include "accounts/tahsilat.h"
#include "accounts/yaslandirma.h"
#include "ui/accounts/analizsekmesi.h"

#include <QWidget>

class QTabWidget;
namespace bx::signin {
class TProgramUser;
}

namespace bx::ui {

class PlasiyerSayfasi : public QWidget {
    Q_OBJECT
public:
    // Any of these may stay empty; the page tests a callback before it calls it, and guvenli copes
    // with an empty hata.
    struct Baglantilar {
        std::function<bool()> girisYapildi;
        // The visit and collection form, modal, for a customer and day.
        std::function<void(const QString &kod, const QString &isim, const QDate &tarih)> tahsilatFormu;
        // Called for a row chosen in the premium list or in the list of waiting delivery notes, if
        // that row yields an invoice.
        std::function<void(const accounts::FaturaAcilis &)> faturaDetay;
        HataYakala hata;
    };

    PlasiyerSayfasi(accounts::Yaslandirma &yaslandirma, accounts::CariHesap &hesap, accounts::TahsilatListesi &tahsilat,
                    accounts::Analizler &analizler, const signin::TProgramUser &user, dialogs::Dialogs &dialogs, QWidget *parent = nullptr);
    ~PlasiyerSayfasi() override;
    void setBaglantilar(Baglantilar b);

    // The captions are also the keys of sekmeGoster, which compares the whole text, so callers
    // should pass these constants instead of literals.
    static inline const QString kBolge = QStringLiteral("Bölge Yaşlandırma Listesi");
    static inline const QString kTahsilatListesi = QStringLiteral("Tahsilat Listesi");
    static inline const QString kTahsilatAnalizi = QStringLiteral("Tahsilat ve İade Analizi");
    static inline const QString kSiparisAnaliz = QStringLiteral("Plasiyer Sipariş Analiz");
    static inline const QString kSanalPos = QStringLiteral("Sanal POS Raporu");
    static inline const QString kPrim = QStringLiteral("Plasiyer Prim Hesabı");
    static inline const QString kMarka = QStringLiteral("Marka Satış Analizi");
    static inline const QString kArama = QStringLiteral("Arama Sorgulama");
    static inline const QString kOnline = QStringLiteral("Online Müşteri");
    static inline const QString kIrsaliye = QStringLiteral("Bekleyen İrsaliyeler");

    QTabWidget *sekmeler = nullptr;
    AnalizSekmesi *bolge = nullptr;
    AnalizSekmesi *tahsilatListesi = nullptr;
    QPushButton *btnTahsilatKayit = nullptr;
    AnalizSekmesi *tahsilatAnalizi = nullptr;
    AnalizSekmesi *siparisAnaliz = nullptr;
    // Not a tab of its own: it is the lower half of the splitter inside siparisAnaliz.
    ListePaneli *siparisSatirlari = nullptr;
    AnalizSekmesi *sanalPos = nullptr;
    AnalizSekmesi *prim = nullptr;
    AnalizSekmesi *marka = nullptr;
    AnalizSekmesi *arama = nullptr;
    AnalizSekmesi *online = nullptr;
    AnalizSekmesi *irsaliye = nullptr;

    // Shows the tab with this caption; false when there is none.
    bool sekmeGoster(const QString &baslik);

private:
    // The referenced objects are not owned and must outlive the page, because the tabs' handlers
    // use them long after construction.
    accounts::Yaslandirma &m_yas;
    accounts::CariHesap &m_hesap;
    accounts::TahsilatListesi &m_tahsilat;
    accounts::Analizler &m_analiz;
    const signin::TProgramUser &m_user;
    dialogs::Dialogs &m_dialogs;
    Baglantilar m_b;

    // Makes one tab and appends it; the load function must still be set by the caller.
    AnalizSekmesi *sekme(const QString &baslik, dialogs::ListDef liste, AnalizSekmesi::Girdi girdi, const QString &dugme = QStringLiteral("Getir"),
                         bool exportVar = true);
    void siparisSatirlariniGoster();
    void faturaAc(const std::optional<accounts::FaturaAcilis> &a);
};

} // namespace bx::ui
