/*
 * Shows a VadeHesaplayici: a base date, an entry row of due date and amount, the calculated
 * averages and a grid of the entered rows. Input is copied into the logic's public fields when the
 * user leaves the amount or the base date, followed by the matching ...Cikis() call; buttons and
 * the row menu call the logic directly. The results come back through yenile(), which rewrites the
 * fields and the grid from the logic. The grid works on m_liste, a member of the dialog, and has
 * to be detached from it before that member is destroyed.
 */
#include "ui/accounts/frmvadehesap.h"

#include "ui/common/grid.h"
#include "ui/common/sayigiris.h"
#include "util/formats.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace bx::ui {

using bx::accounts::VadeHesaplayici;

TfrmVadeHesap::TfrmVadeHesap(accounts::VadeHesaplayici &logic, QWidget *parent) : QDialog(parent), m_logic(logic)
{
    setObjectName(QStringLiteral("frmVadeHesap"));
    setWindowTitle(QStringLiteral("Vade Tarihi Hesaplama"));
    auto *kutu = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    kutu->addLayout(form);
    auto tarih = [&](const QString &b) {
        auto *d = new QDateEdit(this);
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setAccessibleName(b);
        form->addRow(b, d);
        d->installEventFilter(this);
        return d;
    };
    // With salt set the field is read-only, as for the three calculated values; the user can still
    // select and copy from it.
    auto metin = [&](const QString &b, bool salt) {
        auto *e = new QLineEdit(this);
        e->setReadOnly(salt);
        e->setAccessibleName(b);
        e->setAlignment(Qt::AlignRight);
        form->addRow(b, e);
        e->installEventFilter(this);
        return e;
    };
    edtBazTarihi = tarih(QStringLiteral("Baz Tarihi"));
    edtVadeTarihi = tarih(QStringLiteral("Vade Tarihi"));
    edtTutar = metin(QStringLiteral("Tutar"), false);
    edtOrtGun = metin(QStringLiteral("Ort. Gün"), true);
    edtOrtVade = metin(QStringLiteral("Ort Vade"), true);
    edtToplam = metin(QStringLiteral("Toplam"), true);

    grid = new Grid(this);
    auto kolon = [](const QString &f, const QString &b, const QString &fmt, dialogs::Align a = dialogs::Align::Left) {
        dialogs::ListColumn c;
        c.field = f;
        c.caption = b;
        c.format = fmt;
        c.align = a;
        return c;
    };
    m_liste.name = QStringLiteral("Vade");
    // The field names here must match the names of the row set built in yenile(), since they tie a
    // column to its cells.
    m_liste.columns = {kolon(QStringLiteral("VD_VADE"), QStringLiteral("Vade Tarihi"), QStringLiteral("dd.mm.yyyy")),
                       kolon(QStringLiteral("VD_TUTAR"), QStringLiteral("Tutar"), QStringLiteral(",0.00;-,0.00"), dialogs::Align::Right),
                       kolon(QStringLiteral("VD_TOPLAM"), QStringLiteral("Toplam"), QStringLiteral(",0.00;-,0.00"), dialogs::Align::Right),
                       kolon(QStringLiteral("VD_GUN"), QStringLiteral("Gün"), QString(), dialogs::Align::Right),
                       kolon(QStringLiteral("VD_ORTVADE"), QStringLiteral("Adat Tarihi"), QStringLiteral("dd.mm.yyyy"))};
    grid->setList(&m_liste);
    // The menu offers deletion only on a real row. The grid's row number goes to satirSil()
    // unchanged, so rows must be listed in the order of satirlar().
    grid->setContextMenuHook([this](QMenu &m, int row) {
        if (row >= 0)
            m.addAction(QStringLiteral("Satır Sil"), this, [this, row] { m_logic.satirSil(row); });
    });
    kutu->addWidget(grid, 1);

    auto *dugmeler = new QHBoxLayout;
    btnBazTarih = new QPushButton(QStringLiteral("Baz Tarih Değiştir"), this);
    btnTemizle = new QPushButton(QStringLiteral("Temizle"), this);
    btnKapat = new QPushButton(QStringLiteral("Kapat"), this);
    for (QPushButton *b : {btnBazTarih, btnTemizle, btnKapat}) {
        b->setAccessibleName(b->text());
        b->setAutoDefault(false);
        dugmeler->addWidget(b);
    }
    kutu->addLayout(dugmeler);
    connect(btnBazTarih, &QPushButton::clicked, this, [this] { m_logic.bazTarihDegistir(); });
    connect(btnTemizle, &QPushButton::clicked, this, [this] { m_logic.temizle(); });
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::accept);
    // QLineEdit emits editingFinished on Enter or on losing focus. The event filter consumes Enter
    // and moves the focus instead, so that key still leads to tutarCikis(), by way of the focus
    // loss.
    connect(edtTutar, &QLineEdit::editingFinished, this, &TfrmVadeHesap::tutarCikis);

    // The view is registered before goster(), so a callback from there finds this dialog with its
    // widgets in place. The yenile() after it fills them whether or not goster() asked for a
    // refresh.
    m_logic.setView(this);
    m_logic.goster();
    yenile();
}

// The due date has no signal of its own and reaches the logic only here, together with the amount.
// Both are copied before the call, because a refresh would otherwise put the logic's old values
// back into the fields.
void TfrmVadeHesap::tutarCikis()
{
    // The logic keeps a date with time while the field has only a date, so the time is set to
    // midnight.
    m_logic.vadeTarihi = QDateTime(edtVadeTarihi->date(), QTime(0, 0));
    m_logic.tutar = bx::ui::sayiOku(edtTutar->text());
    m_logic.tutarCikis();
}

// Same pattern as tutarCikis(): first the field's value, then the logic's reaction to it.
void TfrmVadeHesap::bazCikis()
{
    m_logic.bazTarihi = edtBazTarihi->date();
    m_logic.bazTarihiCikis();
}

// Leaving the base date is caught here and the event is passed on, so the field still does its own
// focus handling. Qt also sends FocusOut when the window loses activation, so bazCikis() can run
// without the user having moved to another field.
bool TfrmVadeHesap::eventFilter(QObject *o, QEvent *e)
{
    if (o == edtBazTarihi && e->type() == QEvent::FocusOut)
        bazCikis();
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        // Enter moves on, as in every entry box of the program.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// The casts give both branches of the conditional one common type. Any value other than BazTarihi
// and VadeTarihi leads to the amount.
void TfrmVadeHesap::odakla(Alan alan)
{
    QWidget *w = alan == Alan::BazTarihi    ? static_cast<QWidget *>(edtBazTarihi)
                 : alan == Alan::VadeTarihi ? static_cast<QWidget *>(edtVadeTarihi)
                                            : static_cast<QWidget *>(edtTutar);
    w->setFocus(Qt::OtherFocusReason);
}

void TfrmVadeHesap::yenile()
{
    edtBazTarihi->setDate(m_logic.bazTarihi);
    edtBazTarihi->setEnabled(m_logic.bazTarihiEtkin);
    edtVadeTarihi->setDate(m_logic.vadeTarihi.date());
    edtTutar->setText(util::formatFloat(QStringLiteral(",0.00;-,0.00"), m_logic.tutar));
    edtOrtGun->setText(util::formatFloat(QStringLiteral(",0;-,0"), m_logic.ortGun()));
    edtOrtVade->setText(util::formatDate(m_logic.ortVade()));
    edtToplam->setText(util::formatFloat(QStringLiteral(",0.00;-,0.00"), m_logic.toplam()));
    // A new row set is built at each refresh. The cells of a row must follow the order of these
    // names. INC_KEYNO has no column in m_liste, so it travels with the row without being
    // displayed.
    auto rows = std::make_shared<db::RowSet>(QStringList{QStringLiteral("VD_VADE"), QStringLiteral("VD_TUTAR"),
                                                         QStringLiteral("VD_TOPLAM"), QStringLiteral("VD_GUN"),
                                                         QStringLiteral("VD_ORTVADE"), QStringLiteral("INC_KEYNO")});
    for (const auto &s : m_logic.satirlar())
        rows->appendRow({s.VD_VADE, s.VD_TUTAR, s.VD_TOPLAM, s.VD_GUN, s.VD_ORTVADE, s.INC_KEYNO});
    m_liste.rows = rows;
    // The grid already points to m_liste, so exchanging its rows and reloading is enough;
    // setList() is not needed again.
    grid->reload();
}

// The grid's columns are ours and go before the grid does.
TfrmVadeHesap::~TfrmVadeHesap()
{
    grid->setList(nullptr);
}

} // namespace bx::ui
