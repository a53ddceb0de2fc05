#pragma once
// The payment page: announcement, the payment browser, the second payment
// system and the card receipts. The browsers are made when first needed, so
// the page costs nothing until a payment is opened.
#include "basket/sanalpos.h"
#include "dialogs/listdef.h"

#include <QImage>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class QWebEngineView;

namespace bx::dialogs {
class Dialogs;
} // namespace bx::dialogs

namespace bx::ui {

class Grid;

class SanalPosSayfasi : public QWidget, public bx::basket::ISanalPosView {
    Q_OBJECT
public:
    ~SanalPosSayfasi() override;
    SanalPosSayfasi(bx::basket::SanalPos &pos, dialogs::Dialogs &dialogs, QWidget *parent = nullptr);

    static const QString kDuyuru, kIslem, kIkinci, kMakbuz;

    QTabWidget *sekmeler = nullptr;
    QLabel *imgDuyuru = nullptr;
    QPushButton *btnYenile = nullptr;
    QPushButton *btnYenile2 = nullptr;
    Grid *grdMakbuz = nullptr;

    void setDuyuruResmi(const QImage &resim);
    void setHataYakala(std::function<void(const std::exception &)> f) { m_hata = std::move(f); }
    // The toolbar button: announcement first, then the payment tab anew.
    void toolbarAcildi();
    // The receipt of the focused row, in a preview.
    void makbuzGoster();
    // Address last handed to each browser (what the browser was asked to load).
    QString sonAdres() const { return m_sonAdres; }
    QString sonAdres2() const { return m_sonAdres2; }
    QWebEngineView *tarayici() const { return m_tarayici; }

    // ISanalPosView
    void islemSekmesineGec() override;
    void tarayicidaAc(const QString &url) override;
    void tarayici2deAc(const QString &url) override;
    void ikinciSekmeGorunur(bool gorunur) override;

signals:
    // The main window should show this page.
    void gosterilmeli();

private:
    bx::basket::SanalPos &m_pos;
    dialogs::Dialogs &m_dialogs;
    std::function<void(const std::exception &)> m_hata;
    QWidget *m_islem = nullptr;
    QWidget *m_ikinci = nullptr;
    QVBoxLayout *m_islemKutu = nullptr;
    QVBoxLayout *m_ikinciKutu = nullptr;
    QWebEngineView *m_tarayici = nullptr;
    QWebEngineView *m_tarayici2 = nullptr;
    QString m_sonAdres, m_sonAdres2;
    dialogs::ListDef m_makbuzListe;

    void sekmeDegisti(int i);
    QWebEngineView *tarayiciYap(QVBoxLayout *kutu, int sira);
    bool adresUygun(const QString &url);
    void guvenli(const std::function<void()> &is);
};

} // namespace bx::ui
