#pragma once
// The error dialog: shows one error record and passes its buttons to the logic.
#include "errors/hata.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TfrmHata : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHata(bx::HataDialog &logic, QWidget *parent = nullptr);

    // How the dialog was closed; the close box counts as "Devam".
    bx::HataSonuc sonuc() const { return m_sonuc; }

private slots:
    void btnHataGonderClick();
    void btnKaydetClick();
    void btnDevamClick();
    void btnCikisClick();

private:
    void apply(bx::HataSonuc sonuc);

    bx::HataDialog &m_logic;
    bx::HataSonuc m_sonuc = bx::HataSonuc::Devam;
};

// Shows TfrmHata modally for the program-wide error handler.
class TfrmHataView : public bx::HataDialogView {
public:
    bx::HataSonuc exec(bx::HataDialog &dialog) override;
};
