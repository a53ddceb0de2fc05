#pragma once
// "Stok Hareket Detay": one movement of the customer movement window, read-only.
#include <QDialog>
#include <QList>
#include <QPair>

namespace bx::ui {

class TfrmStokHareketDetay : public QDialog {
    Q_OBJECT
public:
    TfrmStokHareketDetay(const QList<QPair<QString, QString>> &alanlar, QWidget *parent = nullptr);
};

} // namespace bx::ui
