#pragma once
// The error dialog: shows one error record and passes its buttons to the logic.
#include "errors/hata.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace bx::ui {

class TfrmHata : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHata(errors::HataDialog &logic, QWidget *parent = nullptr);

    // How the dialog was closed; the close box counts as "Devam".
    errors::HataSonuc sonuc() const { return m_sonuc; }

private slots:
    void btnHataGonderClick();
    void btnKaydetClick();
    void btnDevamClick();
    void btnCikisClick();

private:
    void apply(errors::HataSonuc sonuc);

    errors::HataDialog &m_logic;
    errors::HataSonuc m_sonuc = errors::HataSonuc::Devam;
};

// Shows TfrmHata modally for the program-wide error handler.
class HataEkrani : public errors::IHataDialogView {
public:
    errors::HataSonuc exec(errors::HataDialog &dialog) override;
};

} // namespace bx::ui
