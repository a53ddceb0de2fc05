#pragma once
// The tab "Plasiyer Bildirim Ekranı": the representatives' notifications,
// read-only, loaded again each time the tab is shown.
#include <QWidget>
#include <functional>

namespace bx::messaging {
class PlasiyerBildirim;
}

namespace bx::ui {

class Grid;

class PlasiyerBildirimSekmesi : public QWidget {
    Q_OBJECT
public:
    static const QString kBaslik;

    PlasiyerBildirimSekmesi(messaging::PlasiyerBildirim &bildirim, std::function<void(const std::exception &)> hata,
                            QWidget *parent = nullptr);
    Grid *grdBildirim = nullptr;

protected:
    void showEvent(QShowEvent *e) override;

private:
    messaging::PlasiyerBildirim &m_bildirim;
    std::function<void(const std::exception &)> m_hata;
};

} // namespace bx::ui
