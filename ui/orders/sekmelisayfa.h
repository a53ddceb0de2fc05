#pragma once
// A toolbar page made of tabs ("Satış Destek", "Sipariş İşlemleri"): each
// feature adds its tabs; the main window opens a tab by its caption.
#include <QWidget>

class QTabWidget;

namespace bx::ui {

class SekmeliSayfa : public QWidget {
    Q_OBJECT
public:
    explicit SekmeliSayfa(const QString &baslik, QWidget *parent = nullptr);

    void sekmeEkle(QWidget *sekme, const QString &baslik);
    Q_INVOKABLE bool altSayfaGoster(const QString &baslik);
    Q_INVOKABLE QString aktifAltSayfa() const;
    QWidget *aktifSekme() const;
    QTabWidget *sekmeler = nullptr;

signals:
    // A tab came to the front (also when the page is shown).
    void sekmeAcildi(QWidget *sekme);

protected:
    void showEvent(QShowEvent *e) override;
};

} // namespace bx::ui
