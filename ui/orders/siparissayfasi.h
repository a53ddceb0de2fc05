#pragma once
// The "Sipariş" page: the customer's two order tabs and the order balances.
#include <QWidget>

class QTabWidget;
class TSiparisTakipSekmesi;
class TSiparisBakiyeleriSekmesi;

class TSiparisSayfasi : public QWidget {
    Q_OBJECT
public:
    TSiparisSayfasi(TSiparisTakipSekmesi *onaylanmamis, TSiparisTakipSekmesi *onaylanmis, TSiparisBakiyeleriSekmesi *bakiyeler,
                    QWidget *parent = nullptr);

    // Shows the tab with this caption; false when there is none.
    Q_INVOKABLE bool altSayfaGoster(const QString &baslik);
    Q_INVOKABLE QString aktifAltSayfa() const;
    // The page was shown: the current tab loads.
    void sayfaAcildi();

    QTabWidget *sekmeler = nullptr;
    TSiparisTakipSekmesi *onaylanmamis = nullptr;
    TSiparisTakipSekmesi *onaylanmis = nullptr;
    TSiparisBakiyeleriSekmesi *bakiyeler = nullptr;

private:
    void sekmeAcildi(int i);
};
