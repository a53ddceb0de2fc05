#pragma once
// A layout that lays its items in rows and starts a new row when the width
// runs out, so a bar of buttons wraps instead of running off a small screen.
#include <QLayout>
#include <QList>

namespace bx::ui {

class AkisLayout : public QLayout {
public:
    explicit AkisLayout(QWidget *parent = nullptr, int bosluk = 2);
    ~AkisLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_ogeler.size()); }
    QLayoutItem *itemAt(int i) const override { return m_ogeler.value(i); }
    QLayoutItem *takeAt(int i) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return yerlestir(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    QList<QLayoutItem *> m_ogeler;
    int m_bosluk;
    int yerlestir(const QRect &alan, bool uygula) const;
};

} // namespace bx::ui
