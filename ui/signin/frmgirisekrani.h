#pragma once
// The sign-in screen: code, password, the two switches, the picture from the
// distributor's site (with the built-in one until it arrives), "Port Kontrol"
// and "Yardım". The logic is GirisEkrani.
#include <QDialog>
#include <QPointer>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace bx::signin {
struct AppContext;
class GirisEkrani;
} // namespace bx::signin

namespace bx::ui {

class TfrmGirisEkrani : public QDialog {
    Q_OBJECT
public:
    TfrmGirisEkrani(signin::AppContext &ctx, signin::GirisEkrani &giris, QWidget *parent = nullptr);
    ~TfrmGirisEkrani() override;

    QLineEdit *edtKullaniciKodu = nullptr;
    QLineEdit *edtSifre = nullptr;
    QCheckBox *chkLocal = nullptr;
    QCheckBox *chkSifremiHatirla = nullptr;
    QPushButton *btnGiris = nullptr;
    QPushButton *btnVazgec = nullptr;
    QLabel *lblTerminal = nullptr;
    QLabel *lblVersiyon = nullptr;
    QLabel *imgResim = nullptr;

    // Where the web picture is kept: "Media/Giris.jpg" beside the settings file
    // (the program's folder may not be writable).
    QString resimDosyasi() const;
    // Starts the remote-support program of the program folder (also the main
    // window's "Uzaktan Yardım").
    static void uzaktanYardim(signin::AppContext &ctx);
    // True once the web picture has replaced the built-in one.
    bool webResmiGosterildi() const { return m_webResmi; }

public slots:
    void btnGirisClick();
    void lblPortKontrolClick();
    void lblYardimClick();

signals:
    void resimYuklendi(bool web);

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void done(int r) override;

private:
    signin::AppContext &m_ctx;
    signin::GirisEkrani &m_giris;
    bool m_gosterildi = false;
    bool m_kapandi = false;
    bool m_webResmi = false;

    void resmiYukle();
    void alanlariAktar();
};

} // namespace bx::ui
