#pragma once
// The external catalogue page ("Repxpert"): the distributor's catalogue site
// in the embedded browser, loaded on the first showing only; "Sayfayı Yenile"
// reloads it. The browser is made when first needed.
#include <QWidget>

class QPushButton;
class QVBoxLayout;
class QWebEngineView;

namespace bx::messaging {
class KatalogSayfasi;
}

namespace bx::ui {

class KatalogSekmesi : public QWidget {
    Q_OBJECT
public:
    explicit KatalogSekmesi(messaging::KatalogSayfasi &katalog, QWidget *parent = nullptr);

    QPushButton *btnTeccatRefresh = nullptr;
    QWebEngineView *tarayici() const { return m_tarayici; }
    // The address the browser was asked to load, and how often.
    QString sonAdres() const { return m_sonAdres; }
    int yuklemeSayisi() const { return m_yuklemeler; }

public slots:
    void btnTeccatRefreshClick();

protected:
    void showEvent(QShowEvent *e) override;

private:
    messaging::KatalogSayfasi &m_katalog;
    QVBoxLayout *m_kutu = nullptr;
    QWebEngineView *m_tarayici = nullptr;
    QString m_sonAdres;
    int m_yuklemeler = 0;
};

} // namespace bx::ui
