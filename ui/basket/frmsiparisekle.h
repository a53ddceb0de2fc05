/*
 * Declares a window that is at once the dialog and the view of its logic: the logic calls the
 * overridden view methods, and the Qt event handlers call the logic. It holds only a reference to
 * the logic, which must outlive it.
 */
#pragma once
// The basket line editor window: a frameless modal box over SiparisEkle,
// moved by dragging its background; Enter writes, Escape cancels.
#include "basket/siparisekle.h"

#include <QDialog>
#include <QPoint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace bx::ui {

class TfrmSiparisEkle : public QDialog, public bx::basket::ISiparisEkleView {
    Q_OBJECT
public:
    explicit TfrmSiparisEkle(bx::basket::SiparisEkle &logic, QWidget *parent = nullptr);

    bx::basket::SiparisEkle &logic() { return m_logic; }

    // The constructor creates these widgets as children of the dialog, which deletes them.
    QLabel *lblBaslik = nullptr;
    QLabel *lblStokKodu = nullptr;
    QLineEdit *edtStokKodu = nullptr;
    QLineEdit *edtStokAdi = nullptr;
    QLineEdit *edtListeFiyat = nullptr;
    QLineEdit *edtNetFiyat = nullptr;
    QLineEdit *edtKdvliNetFiyat = nullptr;
    QLineEdit *edtDurum = nullptr;
    QLineEdit *edtDurum1 = nullptr;
    QLineEdit *edtDurum2 = nullptr;
    QLineEdit *edtFabrika = nullptr;
    QLineEdit *edtMinimum = nullptr;
    QLineEdit *edtKoli = nullptr;
    QLineEdit *edtMiktar = nullptr;
    QLineEdit *edtCepIsk = nullptr;
    QLineEdit *edtFiyat = nullptr;
    QLineEdit *edtOzelFiyat = nullptr;
    QLineEdit *edtNot = nullptr;
    QLineEdit *edtPuan = nullptr;
    QLineEdit *edtPuanDeger = nullptr;
    QLabel *imgResim = nullptr;
    QPushButton *btnEkle = nullptr;
    QPushButton *btnIptal = nullptr;

    // ISiparisEkleView
    void miktarOdakla() override;
    void yenile() override;
    void kapat() override;
    void resimGoster(const QString &stokKodu, const QString &stokAdi) override;
    void reject() override;

signals:
    // Carries the logic's picture request out of the window; resimGoster does nothing but emit it.
    void resimIstendi(const QString &stokKodu, const QString &stokAdi);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bx::basket::SiparisEkle &m_logic;
    // Offset from the window's top left corner to the point where the drag began.
    QPoint m_surukle;
    bool m_suruklu = false;
    // Set by reject(); makes kapat() report Rejected instead of Accepted.
    bool m_iptal = false;
    // Finds the caption of an edit box, so that both can be hidden together.
    QHash<QWidget *, QLabel *> m_etiketler;

    void alanlariOku();
    void ekle();
    void goster(QWidget *w, bool acik);
};

} // namespace bx::ui
