#pragma once
// The follow list's two tabs: the working customer's own list on the orders
// page ("Takip Edilecek Stok Listesi", read each time it is shown) and every
// customer's entries for representatives ("Takip Listesi Kontrol").
#include "catalogue/takiplistesi.h"
#include "catalogue/takiplistesikontrol.h"

#include <QWidget>
#include <functional>
#include <memory>

class QPushButton;

namespace bx::signin {
struct AppContext;
}

namespace bx::ui {

class Grid;

class TakipListesiSekmesi : public QWidget {
    Q_OBJECT
public:
    TakipListesiSekmesi(signin::AppContext &ctx, std::function<bool()> girisYapildi, QWidget *parent = nullptr);
    ~TakipListesiSekmesi() override;

    static inline const QString kBaslik = QStringLiteral("Takip Edilecek Stok Listesi");
    catalogue::TakipListesi &liste() { return *m_liste; }
    Grid *grid = nullptr;
    std::function<void(const std::exception &)> hataYakala;

    void ac();
    // "Satır Sil" on the focused row.
    void satirSil();

protected:
    void showEvent(QShowEvent *e) override;

private:
    std::unique_ptr<catalogue::TakipListesi> m_liste;
    std::function<bool()> m_girisYapildi;
    void guvenli(const std::function<void()> &is);
};

class TakipListesiKontrolSekmesi : public QWidget {
    Q_OBJECT
public:
    explicit TakipListesiKontrolSekmesi(signin::AppContext &ctx, QWidget *parent = nullptr);
    ~TakipListesiKontrolSekmesi() override;

    static inline const QString kBaslik = QStringLiteral("Takip Listesi Kontrol");
    catalogue::TakipListesiKontrol &liste() { return *m_liste; }
    QPushButton *btnYenile = nullptr;
    Grid *grid = nullptr;
    std::function<void(const std::exception &)> hataYakala;

    void yenile();

private:
    signin::AppContext &m_ctx;
    std::unique_ptr<catalogue::TakipListesiKontrol> m_liste;
    void guvenli(const std::function<void()> &is);
};

} // namespace bx::ui
