#pragma once
// The sales-support tab "Sipariş Onay": the waiting orders with their buttons,
// check boxes and the "Hata  Göster" entry; everything it decides is in SiparisOnay.
#include "orders/siparisonay.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QMenu;
class QPushButton;

namespace bx::ui {

class Grid;

class SiparisOnaySayfasi : public QWidget, public orders::ISiparisOnayView {
    Q_OBJECT
public:
    explicit SiparisOnaySayfasi(orders::SiparisOnay &logic, QWidget *parent = nullptr);
    ~SiparisOnaySayfasi() override;

    // Whether the desk is in front; the order detail window.
    void setOnayOnde(std::function<bool()> f) { m_onde = std::move(f); }
    void setDetayAc(std::function<void(qint64)> f) { m_detay = std::move(f); }
    void setHataYakala(std::function<void(const std::exception &)> f) { m_hata = std::move(f); }

    Grid *grid = nullptr;
    QPushButton *btnSiparisAc = nullptr, *btnYenile = nullptr, *btnKilit = nullptr;
    QCheckBox *chkSes = nullptr, *chkMesaj = nullptr, *chkKilitliler = nullptr;
    orders::SiparisOnay &logic() { return m_logic; }

    void btnSiparisAcClick();
    void btnYenileClick();
    void btnKilitClick();
    void hataGoster();

    // ISiparisOnayView
    bool onayOnde() const override;
    void detayAc(qint64 siparisNo) override;
    void kilitAc(orders::SiparisKilit &kilit) override;
    void hataAciklamaAc(orders::HataAciklama &hata) override;
    void yuklendi() override;

private:
    orders::SiparisOnay &m_logic;
    dialogs::ListDef m_liste;
    std::function<bool()> m_onde;
    std::function<void(qint64)> m_detay;
    std::function<void(const std::exception &)> m_hata;

    void odakAl();
    void guvenli(const std::function<void()> &is);
};

} // namespace bx::ui
