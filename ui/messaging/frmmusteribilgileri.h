#pragma once
// "Müşteri Bilgileri": the working customer's title, address, city and phone.
#include <QDialog>
#include <QList>

class QLabel;

namespace bx::ui {

class TfrmMusteriBilgileri : public QDialog {
    Q_OBJECT
public:
    TfrmMusteriBilgileri(const QList<QPair<QString, QString>> &bilgiler, QWidget *parent = nullptr);
    QList<QLabel *> degerler;
};

} // namespace bx::ui
