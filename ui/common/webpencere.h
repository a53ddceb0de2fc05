#pragma once
// A window holding an embedded browser that goes to the address it was given
// when shown ("e-Belge", "Kargom Nerede"). Only web addresses are followed.
#include <QDialog>
#include <QUrl>

class QWebEngineView;

namespace bx::ui {

class WebPencere : public QDialog {
    Q_OBJECT
public:
    WebPencere(const QString &baslik, const QUrl &adres, QWidget *parent = nullptr);
    QUrl adres() const { return m_adres; }
    QWebEngineView *tarayici() const { return m_tarayici; }

protected:
    void showEvent(QShowEvent *e) override;

private:
    QUrl m_adres;
    QWebEngineView *m_tarayici = nullptr;
    bool m_gitti = false;
};

} // namespace bx::ui
