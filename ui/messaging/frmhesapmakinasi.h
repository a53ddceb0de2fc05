#pragma once
// "Hesap Makinası": a desk calculator, by mouse or keyboard (digits, ",",
// the four operations, Enter for "=", Backspace, Delete for "CE", Escape for "C").
#include "messaging/hesapmakinasi.h"

#include <QDialog>
#include <QHash>

class QLabel;
class QLineEdit;
class QPushButton;

namespace bx::ui {

class TfrmHesapMakinasi : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHesapMakinasi(QWidget *parent = nullptr);

    QLineEdit *edtEkran = nullptr;
    QLabel *lblHafiza = nullptr;
    QPushButton *dugme(const QString &tus) const { return m_dugmeler.value(tus); }
    const messaging::HesapMakinasi &hesap() const { return m_hesap; }

    void tus(const QString &t);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    messaging::HesapMakinasi m_hesap;
    QHash<QString, QPushButton *> m_dugmeler;
    void goster();
};

} // namespace bx::ui
