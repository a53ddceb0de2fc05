#pragma once
// The "Kataloglar" page: the online catalogues on the left, the chosen one in
// the embedded browser on the right. The list is read the first time the page
// is shown. Binds catalogue::KatalogListesi.
#include "catalogue/kataloglistesi.h"

#include <QWidget>
#include <memory>

class QStackedWidget;
class QWebEngineView;

namespace bx::ui {

class Grid;

class KataloglarSayfasi : public QWidget, public catalogue::IKatalogSayfasiView {
    Q_OBJECT
public:
    KataloglarSayfasi(db::Connection &db, dialogs::Dialogs &dialogs, QWidget *parent = nullptr);
    ~KataloglarSayfasi() override;

    catalogue::KatalogListesi &liste() { return *m_liste; }
    // The page was shown.
    void yukle();
    Grid *grdKataloglar;
    // The browser, made on the first catalogue opened.
    QWebEngineView *tarayici() const { return m_tarayici; }
    std::function<void(const std::exception &)> hataYakala;

    void adresAc(const QString &adres) override;

private:
    std::unique_ptr<catalogue::KatalogListesi> m_liste;
    QStackedWidget *m_yigin;
    QWebEngineView *m_tarayici = nullptr;
    void guvenli(const std::function<void()> &is);
};

} // namespace bx::ui
