/*
 * Builds the input row of an analysis tab and runs its query. The constructor creates only the
 * inputs asked for, so the other pointers stay null and the getters return fixed defaults for
 * them. The button calls calistir, which runs the function stored by setCalistir, puts its rows in
 * the list and then emits yuklendi.
 */
#include "ui/accounts/analizsekmesi.h"

#include "accounts/tahsilat.h"
#include "ui/common/grid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace bx::ui {

AnalizSekmesi::AnalizSekmesi(dialogs::ListDef liste, dialogs::Dialogs &dialogs, Girdi girdi, const QString &dugmeBasligi, bool plasiyerSecimi, bool exportVar,
                             QWidget *parent)
    : ListePaneli(std::move(liste), dialogs, exportVar, parent)
{
    auto etiket = [this](const QString &b) { ustSatir()->addWidget(new QLabel(b, this)); };
    if (plasiyerSecimi) {
        etiket(QStringLiteral("Plasiyer"));
        cmbPlasiyer = new QComboBox(this);
        cmbPlasiyer->setAccessibleName(QStringLiteral("Plasiyer"));
        ustSatir()->addWidget(cmbPlasiyer);
    }
    if (girdi == Girdi::TarihAraligi) {
        // Walks over the addresses of the member pointers, so one loop body creates both fields
        // and the address tells which label applies.
        for (QDateEdit **e : {&edtBaslangic, &edtBitis}) {
            const QString b = e == &edtBaslangic ? QStringLiteral("Başlangıç") : QStringLiteral("Bitiş");
            etiket(b);
            *e = new QDateEdit(this);
            (*e)->setCalendarPopup(true);
            (*e)->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
            (*e)->setAccessibleName(b);
            ustSatir()->addWidget(*e);
        }
        setTarihler(QDate::currentDate().addDays(-30), QDate::currentDate());
    } else if (girdi == Girdi::AyAraligi) {
        for (QComboBox **c : {&cmbBasAy, &cmbBitAy}) {
            const QString b = c == &cmbBasAy ? QStringLiteral("Başlangıç") : QStringLiteral("Bitiş");
            etiket(b);
            *c = new QComboBox(this);
            (*c)->addItems(accounts::aylar());
            (*c)->setAccessibleName(b);
            ustSatir()->addWidget(*c);
        }
        // January to December, the same range the getters return when there are no month boxes.
        cmbBasAy->setCurrentIndex(0);
        cmbBitAy->setCurrentIndex(11);
    }
    btnCalistir = dugme(dugmeBasligi);
    ustSatir()->addStretch();
    connect(btnCalistir, &QPushButton::clicked, this, &AnalizSekmesi::calistir);
}

QDate AnalizSekmesi::baslangic() const { return edtBaslangic ? edtBaslangic->date() : QDate(); }
QDate AnalizSekmesi::bitis() const { return edtBitis ? edtBitis->date() : QDate(); }
// The box index starts at 0 and months at 1, so index 11 gives 12.
int AnalizSekmesi::basAy() const { return cmbBasAy ? cmbBasAy->currentIndex() + 1 : 1; }
int AnalizSekmesi::bitAy() const { return cmbBitAy ? cmbBitAy->currentIndex() + 1 : 12; }
QString AnalizSekmesi::plasiyer() const { return cmbPlasiyer ? cmbPlasiyer->currentText() : QString(); }

void AnalizSekmesi::setPlasiyerler(const QStringList &kodlar)
{
    if (!cmbPlasiyer) return;
    cmbPlasiyer->clear();
    // The blank first entry allows no representative to be chosen; plasiyer() then returns empty
    // text, as it does without the box.
    cmbPlasiyer->addItem(QString());
    for (const QString &k : kodlar) cmbPlasiyer->addItem(k, k);
}

void AnalizSekmesi::setTarihler(const QDate &bas, const QDate &bit)
{
    if (edtBaslangic) edtBaslangic->setDate(bas);
    if (edtBitis) edtBitis->setDate(bit);
}

void AnalizSekmesi::calistir()
{
    if (!m_calistir) return;
    guvenli(hataYakala(), [this] {
        if (db::RowSetPtr r = m_calistir()) {
            setRows(r);
            // Focuses the first row before yuklendi is emitted, so receivers can already read the
            // current row. An empty result has no row to focus.
            if (r->rowCount() > 0) grid()->setCurrentRow(0);
            emit yuklendi();
        }
    });
}

} // namespace bx::ui
