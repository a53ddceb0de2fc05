#pragma once
// The mouse wheel over a list scrolls that list, wherever the focus is: a
// step towards the user scrolls down, away from the user up, and the wheel
// goes no further.
#include <QObject>
#include <QPointer>

class QWidget;

namespace bx::ui {

class TekerKurali : public QObject {
    Q_OBJECT
public:
    // Only lists inside this window follow the rule.
    explicit TekerKurali(QWidget *pencere);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QPointer<QWidget> m_pencere;
};

} // namespace bx::ui
