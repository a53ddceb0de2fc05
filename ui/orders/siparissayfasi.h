#pragma once
// The "Sipariş" page: the customer's two order tabs and the order balances.
#include <QWidget>

class QTabWidget;

namespace bx::ui {

class SiparisTakipSekmesi;
class SiparisBakiyeleriSekmesi;

class SiparisSayfasi : public QWidget {
    Q_OBJECT
public:
    SiparisSayfasi(SiparisTakipSekmesi *onaylanmamis, SiparisTakipSekmesi *onaylanmis, SiparisBakiyeleriSekmesi *bakiyeler,
                   QWidget *parent = nullptr);

    // Shows the tab with this caption; false when there is none.
    Q_INVOKABLE bool altSayfaGoster(const QString &baslik);
    Q_INVOKABLE QString aktifAltSayfa() const;
    // The page was shown: the current tab loads.
    void sayfaAcildi();

    QTabWidget *sekmeler = nullptr;
    SiparisTakipSekmesi *onaylanmamis = nullptr;
    SiparisTakipSekmesi *onaylanmis = nullptr;
    SiparisBakiyeleriSekmesi *bakiyeler = nullptr;

private:
    void sekmeAcildi(int i);
};

} // namespace bx::ui
