/*
 * Lays out the label and value pairs it is given as a read-only form, one row per pair in the
 * order of the list, and hands nothing back to the caller.
 */
#include "ui/accounts/frmstokhareketdetay.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bx::ui {

TfrmStokHareketDetay::TfrmStokHareketDetay(const QList<QPair<QString, QString>> &alanlar, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmStokHareketDetay"));
    setWindowTitle(QStringLiteral("Stok Hareket Detay"));
    setAccessibleName(windowTitle());
    auto *kutu = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    for (const auto &[etiket, deger] : alanlar) {
        auto *e = new QLineEdit(deger, this);
        e->setReadOnly(true);
        // Only the accessible name is trimmed; the visible label keeps any spaces the caller put
        // in it.
        e->setAccessibleName(etiket.trimmed());
        form->addRow(etiket, e);
    }
    kutu->addLayout(form);
    auto *kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setAccessibleName(kapat->text());
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);
    kutu->addWidget(kapat, 0, Qt::AlignRight);
}

} // namespace bx::ui
