#pragma once
// The sales-support area's account lists ("Satış Destek"): shipping lists,
// every representative's premiums and brand sales, BA/BS of every customer
// and the bank accounts. They are tabs of the area's page.
#include "accounts/analizler.h"
#include "accounts/carihesap.h"
#include "ui/accounts/analizsekmesi.h"

#include <QObject>

class QTabWidget;

namespace bx::ui {

class SatisDestekSekmeleri : public QObject {
    Q_OBJECT
public:
    struct Baglantilar {
        // "Sevke Hazır" double click: the orders-to-delivery-note window for a customer; unset: nothing opens.
        std::function<void(const QString &cariKod)> irsaliyeyeAktar;
        std::function<void(const accounts::FaturaAcilis &)> faturaDetay;
        HataYakala hata;
    };

    // Adds the tabs to the area's tab widget.
    SatisDestekSekmeleri(accounts::Analizler &analizler, accounts::CariHesap &hesap, dialogs::Dialogs &dialogs, QTabWidget *sekmeler);
    void setBaglantilar(Baglantilar b);
    // The representatives of the pick lists, read at start.
    void plasiyerleriYukle();

    static inline const QString kSevkeHazir = QStringLiteral("Sevke Hazır");
    static inline const QString kSevkEdilemeyen = QStringLiteral("Sevk Edilemeyen");
    static inline const QString kTumPrim = QStringLiteral("Tüm Plasiyer Prim Hesabı");
    static inline const QString kMarka = QStringLiteral("Marka Satiş Analizi");
    static inline const QString kBABS = QStringLiteral("BA - BS");
    static inline const QString kIslemler = QStringLiteral("İşlemler");

    AnalizSekmesi *sevkeHazir = nullptr;
    AnalizSekmesi *sevkEdilemeyen = nullptr;
    AnalizSekmesi *tumPrim = nullptr;
    AnalizSekmesi *marka = nullptr;
    AnalizSekmesi *babs = nullptr;
    AnalizSekmesi *islemler = nullptr;

private:
    accounts::Analizler &m_analiz;
    accounts::CariHesap &m_hesap;
    QTabWidget *m_sekmeler;
    Baglantilar m_b;
};

} // namespace bx::ui
