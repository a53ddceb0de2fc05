#pragma once
// The about window: the maker's logo, the program's version and "Tamam".
#include <QDialog>

class QLabel;

namespace bx::ui {

class TfrmHakkinda : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHakkinda(QWidget *parent = nullptr);
    QLabel *lblSurum = nullptr;
};

} // namespace bx::ui
