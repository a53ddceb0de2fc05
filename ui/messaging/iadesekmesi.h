#pragma once
// The returns page: each showing registers a return request and hands the
// user over to the returns web site in the browser.
#include <QWidget>
#include <functional>

class QLabel;

namespace bx::messaging {
class IadeSayfasi;
}

namespace bx::ui {

class IadeSekmesi : public QWidget {
    Q_OBJECT
public:
    IadeSekmesi(messaging::IadeSayfasi &iade, std::function<void(const std::exception &)> hata, QWidget *parent = nullptr);
    QLabel *lblBilgi = nullptr;

protected:
    void showEvent(QShowEvent *e) override;

private:
    messaging::IadeSayfasi &m_iade;
    std::function<void(const std::exception &)> m_hata;
};

} // namespace bx::ui
