/*
 * Shows a modal dialog that edits the quantity and the six discounts of one order line. The
 * constructor copies the values of the logic object into the widgets once, and typing changes only
 * the widgets. btnGuncelleClick copies the entries back and closes the dialog only when guncelle()
 * returns true; the cancel button rejects without copying anything.
 */
#include "ui/orders/frmstokguncelleme.h"
#include "util/formats.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bx::ui {

namespace {

QLineEdit *salt(QWidget *parent, const QString &ad, const QString &metin)
{
    auto *e = new QLineEdit(metin, parent);
    e->setReadOnly(true);
    e->setAccessibleName(ad);
    return e;
}

// The lower limit is fixed at 0, so negative entries are impossible. The range must be set before
// the value, because setValue clamps to the range in force: with the Qt default maximum of 99.99,
// a quantity of 250 would be cut to 99.99.
QDoubleSpinBox *sayi(QWidget *parent, const QString &ad, double deger, double ust, int ondalik)
{
    auto *s = new QDoubleSpinBox(parent);
    s->setAccessibleName(ad);
    s->setDecimals(ondalik);
    s->setRange(0, ust);
    s->setValue(deger);
    return s;
}

} // namespace

TfrmStokGuncelleme::TfrmStokGuncelleme(orders::StokGuncelleme &logic, QWidget *parent) : QDialog(parent), m_logic(logic)
{
    setObjectName(QStringLiteral("frmStokGuncelleme"));
    setWindowTitle(QStringLiteral("Stok Güncelleme"));
    setModal(true);
    auto *form = new QFormLayout;
    edtStokKodu = salt(this, QStringLiteral("Stok Kodu"), logic.stokKodu);
    edtUrunAdi = salt(this, QStringLiteral("Ürün Adı"), logic.urunAdi);
    edtBrutFiyat = salt(this, QStringLiteral("Brüt Fiyatı"), util::formatFloat(QStringLiteral(",0.00;-,0.00"), logic.brutFiyat));
    edtStokBakiye = salt(this, QStringLiteral("Stok Bakiye"), util::formatFloat(QString(), logic.stokBakiye));
    edtKoliAdedi = salt(this, QStringLiteral("Koli Adedi"), util::formatFloat(QString(), logic.koliAdedi));
    edtMiktar = sayi(this, QStringLiteral("Miktar"), logic.miktar, 1e9, 2);
    form->addRow(QStringLiteral("Stok Kodu"), edtStokKodu);
    form->addRow(QStringLiteral("Ürün Adı"), edtUrunAdi);
    form->addRow(QStringLiteral("Brüt Fiyatı"), edtBrutFiyat);
    form->addRow(QStringLiteral("Stok Bakiye"), edtStokBakiye);
    form->addRow(QStringLiteral("Koli Adedi"), edtKoliAdedi);
    form->addRow(QStringLiteral("Miktar"), edtMiktar);
    for (int i = 0; i < 6; ++i) {
        const QString ad = QStringLiteral("İsk %1").arg(i + 1);
        edtIsk[size_t(i)] = sayi(this, ad, logic.isk[size_t(i)], 100, 2);
        // A closed discount is only disabled. Its box still holds the loaded value, and
        // btnGuncelleClick writes that value back with the others.
        edtIsk[size_t(i)]->setEnabled(!logic.iskontoKapali());
        form->addRow(ad, edtIsk[size_t(i)]);
    }
    auto *kutu = new QVBoxLayout(this);
    kutu->addLayout(form);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    btnGuncelle = new QPushButton(QStringLiteral("Güncelle"), this);
    btnGuncelle->setAccessibleName(QStringLiteral("Güncelle"));
    btnGuncelle->setDefault(true);
    auto *iptal = new QPushButton(QStringLiteral("İptal"), this);
    iptal->setAccessibleName(QStringLiteral("İptal"));
    dugmeler->addWidget(btnGuncelle);
    dugmeler->addWidget(iptal);
    kutu->addLayout(dugmeler);
    connect(btnGuncelle, &QPushButton::clicked, this, &TfrmStokGuncelleme::btnGuncelleClick);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    edtMiktar->setFocus();
    edtMiktar->selectAll();
}

void TfrmStokGuncelleme::btnGuncelleClick()
{
    // guncelle() takes no arguments and sees the entries only through these fields, so they are
    // written first. When it returns false the dialog stays open for another try.
    m_logic.miktar = edtMiktar->value();
    for (int i = 0; i < 6; ++i) m_logic.isk[size_t(i)] = edtIsk[size_t(i)]->value();
    if (m_logic.guncelle()) accept();
}

} // namespace bx::ui
