#pragma once
// The news ticker's strip: the text scrolls from right to left, one pixel per
// step, a step every "scroll delay" milliseconds.
#include "messaging/yuruyenyazi.h"

#include <QTimer>
#include <QWidget>

namespace bx::ui {

class YuruyenYaziCubugu : public QWidget, public messaging::IYuruyenYaziView {
    Q_OBJECT
public:
    explicit YuruyenYaziCubugu(QWidget *parent = nullptr);

    QString yazi() const { return m_yazi; }
    bool kayiyor() const { return m_adim.isActive(); }
    int gecikme() const { return m_adim.interval(); }

    // IYuruyenYaziView
    void kaydirmaDurdur() override;
    void setYazi(const QString &yazi) override;
    void kaydirmaBaslat() override;
    void setKaydirmaGecikmesi(int gecikme) override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QString m_yazi;
    int m_konum = 0;
    QTimer m_adim;
};

} // namespace bx::ui
