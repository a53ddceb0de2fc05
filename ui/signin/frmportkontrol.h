#pragma once
// "Port Kontrol": can this machine reach the service port and the database
// port of the server? Both tests run at once, without blocking the screen.
#include <QDialog>

class QLabel;
class QTcpSocket;

namespace bx::signin {
struct AppContext;
} // namespace bx::signin

namespace bx::ui {

class TfrmPortKontrol : public QDialog {
    Q_OBJECT
public:
    TfrmPortKontrol(signin::AppContext &ctx, QWidget *parent = nullptr);

    enum Durum {
        Bekliyor,
        Acik,
        Kapali
    };
    Durum zelmarPort() const { return m_durum[0]; }
    Durum sqlPort() const { return m_durum[1]; }

signals:
    void sonuclandi();

private:
    QLabel *m_resim[2] = {};
    Durum m_durum[2] = {Bekliyor, Bekliyor};
    int m_bekleyen = 0;

    void dene(int i, const QString &host, int port);
    void sonuc(int i, bool acik);
};

} // namespace bx::ui
