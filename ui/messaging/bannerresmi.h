#pragma once
// One banner picture area: shows the current picture scaled into the area,
// with its hint, and tells a double click.
#include <QLabel>

namespace bx::ui {

class BannerResmi : public QLabel {
    Q_OBJECT
public:
    explicit BannerResmi(const QString &ad, QWidget *parent = nullptr);
    // JPEG or PNG bytes; empty: the area is empty.
    void setResim(const QByteArray &veri);
    QByteArray resim() const { return m_veri; }

signals:
    void ciftTiklandi();

protected:
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    QByteArray m_veri;
    QPixmap m_pixmap;
    void olcekle();
};

} // namespace bx::ui
