/*
 * Shows the error text read once from the logic object, and closes with Accepted after a retry or
 * with Rejected after "İptal", which leaves the logic untouched.
 */
#include "ui/orders/frmhataaciklama.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bx::ui {

TfrmHataAciklama::TfrmHataAciklama(orders::HataAciklama &logic, QWidget *parent) : QDialog(parent), m_logic(logic)
{
    setObjectName(QStringLiteral("frmHataAciklama"));
    setWindowTitle(QStringLiteral("Hata Açıklama Ekranı"));
    setModal(true);
    resize(480, 260);
    auto *kutu = new QVBoxLayout(this);
    memHata = new QPlainTextEdit(logic.metin(), this);
    memHata->setReadOnly(true);
    memHata->setAccessibleName(QStringLiteral("Hata Açıklama"));
    kutu->addWidget(memHata, 1);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    btnTekrarDene = new QPushButton(QStringLiteral("Tekrar Dene"), this);
    btnTekrarDene->setAccessibleName(QStringLiteral("Tekrar Dene"));
    auto *iptal = new QPushButton(QStringLiteral("İptal"), this);
    iptal->setAccessibleName(QStringLiteral("İptal"));
    dugmeler->addWidget(btnTekrarDene);
    dugmeler->addWidget(iptal);
    kutu->addLayout(dugmeler);
    connect(btnTekrarDene, &QPushButton::clicked, this, [this] {
        // A failure goes to the handler here, so that it does not leave the slot and accept()
        // still runs: Accepted means that a retry was asked for, not that it succeeded.
        try {
            m_logic.tekrarDene();
        } catch (const std::exception &e) {
            if (m_hata) m_hata(e);
        }
        accept();
    });
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace bx::ui
