#pragma once
// Small parts of the main window: the strip under the toolbar (customer name
// bar, currency panel, representative contact box, activity clock) and the
// six status-bar panels.
#include <QWidget>

class QGroupBox;
class QLabel;
class QToolButton;
class QStatusBar;

namespace bx::ui {

class UstSerit : public QWidget {
    Q_OBJECT
public:
    explicit UstSerit(QWidget *parent = nullptr);

    QLabel *musteriIsimCubugu = nullptr;
    QWidget *dovizPaneli = nullptr;
    QLabel *lblEuro = nullptr;
    QLabel *lblDolar = nullptr;
    QGroupBox *plasiyerKutusu = nullptr;
    QLabel *lblPlsAd = nullptr;
    QLabel *lblPlsCep = nullptr;
    QLabel *lblPlsEmail = nullptr;
    QToolButton *btnSohbet = nullptr;   // the chat picture: a message to the representative's mobile
    QLabel *aktifSure = nullptr;

    void setDoviz(bool gorunur, const QString &euro, const QString &dolar);
    void setPlasiyer(bool gorunur, const QString &ad, const QString &cepTel, const QString &email);
};

class DurumPanelleri : public QObject {
    Q_OBJECT
public:
    static constexpr int kPanelSayisi = 6;
    explicit DurumPanelleri(QStatusBar *bar);
    void setMetin(int panel, const QString &metin);
    QString metin(int panel) const;

private:
    QLabel *m_paneller[kPanelSayisi] = {};
};

} // namespace bx::ui
