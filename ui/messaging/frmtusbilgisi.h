#pragma once
// "Tuş Bilgisi": the program's keyboard shortcuts, from the one declared list.
#include <QDialog>

class QPlainTextEdit;

namespace bx::ui {

class TfrmTusBilgisi : public QDialog {
    Q_OBJECT
public:
    // plasiyer: the representative's list beside the customer's, in a wider window.
    explicit TfrmTusBilgisi(bool plasiyer, QWidget *parent = nullptr);

    QPlainTextEdit *memMusteri = nullptr;
    QPlainTextEdit *memPlasiyer = nullptr; // null for a customer
};

} // namespace bx::ui
