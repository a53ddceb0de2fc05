/*
 * Puts a payment form, a visit form and the list of payments on top of one TahsilatFormu, which
 * holds the values and the rules. Data flows two ways: yenile() writes the logic's state into the
 * widgets, and girdileriAl() copies the payment fields back just before an action needs them,
 * while the visit fields are passed on at every change. The flag m_doluyor separates the two
 * directions, so that filling a widget is not taken for the user's input. Calls that may throw
 * mostly run inside guvenli(), which hands the error to m_hata.
 */
#include "ui/accounts/frmtahsilat.h"

#include "accounts/hesaportak.h"
#include "ui/common/grid.h"
#include "ui/common/sayigiris.h"
#include "util/formats.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bx::ui {

// The logic must already be open, because the constructor ends by showing its values. It is kept
// by reference and has to outlive the dialog.
TfrmTahsilat::TfrmTahsilat(accounts::TahsilatFormu &logic, dialogs::Dialogs &dialogs, std::function<void(const QString &)> yaslandirma,
                           QWidget *parent)
    : QDialog(parent), m_logic(logic), m_yaslandirma(std::move(yaslandirma))
{
    setObjectName(QStringLiteral("frmTahsilat"));
    setWindowTitle(QStringLiteral("Ziyaret / Tahsilat Formu"));
    setAccessibleName(windowTitle());
    resize(900, 620);
    auto *kutu = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    kutu->addLayout(ust);

    auto *tahsilat = new QGroupBox(QStringLiteral("Tahsilat"), this);
    auto *f = new QFormLayout(tahsilat);
    // Adds a labelled row whose widget also gets this dialog's event filter, so Enter moves on
    // from it. The visit fields are added without this helper and keep their own handling of
    // Enter; in memNotlar it starts a new line.
    auto satir = [&](const QString &b, QWidget *w) {
        w->setAccessibleName(b);
        w->installEventFilter(this);
        f->addRow(b, w);
    };
    edtCariKodu = new QLineEdit(tahsilat);
    edtCariKodu->setReadOnly(true);
    satir(QStringLiteral("Cari Kodu"), edtCariKodu);
    edtCariAdi = new QLineEdit(tahsilat);
    edtCariAdi->setReadOnly(true);
    satir(QStringLiteral("Cari Adı"), edtCariAdi);
    cmbTahsilatSekli = new QComboBox(tahsilat);
    cmbTahsilatSekli->setEditable(true);
    cmbTahsilatSekli->addItems(accounts::tahsilatSekilleri());
    satir(QStringLiteral("Tahsilat Şekli"), cmbTahsilatSekli);
    edtVade = new QDateEdit(tahsilat);
    edtVade->setCalendarPopup(true);
    edtVade->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    satir(QStringLiteral("Vade"), edtVade);
    edtMiktar = new QLineEdit(tahsilat);
    edtMiktar->setAlignment(Qt::AlignRight);
    satir(QStringLiteral("Tahsilat Miktarı"), edtMiktar);
    edtNot = new QLineEdit(tahsilat);
    satir(QStringLiteral("Notlar"), edtNot);
    auto *td = new QHBoxLayout;
    btnKaydet = new QPushButton(QStringLiteral("Kaydet"), tahsilat);
    btnYaslandirma = new QPushButton(QStringLiteral("Yaşlandirma"), tahsilat);
    for (QPushButton *b : {btnKaydet, btnYaslandirma}) {
        b->setAccessibleName(b->text());
        // Push buttons in a QDialog are auto-default, so Enter in a field without the event filter
        // could click one of them. Switching this off keeps Enter from saving a payment by
        // accident.
        b->setAutoDefault(false);
        td->addWidget(b);
    }
    f->addRow(td);
    ust->addWidget(tahsilat, 1);

    auto *ziyaret = new QGroupBox(QStringLiteral("Ziyaret"), this);
    auto *z = new QFormLayout(ziyaret);
    edtGiris = new QDateTimeEdit(ziyaret);
    edtGiris->setReadOnly(true);
    edtGiris->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
    edtGiris->setAccessibleName(QStringLiteral("Giriş Tarih"));
    z->addRow(QStringLiteral("Giriş Tarih"), edtGiris);
    edtCikis = new QDateTimeEdit(ziyaret);
    edtCikis->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
    edtCikis->setCalendarPopup(true);
    edtCikis->setAccessibleName(QStringLiteral("Çıkış Tarih"));
    btnBugun = new QPushButton(QStringLiteral("Bugün"), ziyaret);
    btnBugun->setAccessibleName(btnBugun->text());
    btnBugun->setAutoDefault(false);
    auto *cikis = new QHBoxLayout;
    cikis->addWidget(edtCikis, 1);
    cikis->addWidget(btnBugun);
    z->addRow(QStringLiteral("Çıkış Tarih"), cikis);
    memNotlar = new QPlainTextEdit(ziyaret);
    memNotlar->setAccessibleName(QStringLiteral("Notlar"));
    z->addRow(QStringLiteral("Notlar"), memNotlar);
    ust->addWidget(ziyaret, 1);

    liste = new ListePaneli(accounts::TahsilatFormu::listeDef(), dialogs, false, this);
    // The row is resolved when the action is triggered, not when the menu is built: a negative row
    // then stands for the grid's current row.
    liste->grid()->setContextMenuHook([this](QMenu &m, int row) {
        m.addAction(QStringLiteral("Kayıt Sil"), this, [this, row] {
            guvenli(m_hata, [&] {
                m_logic.kayitSil(row < 0 ? liste->grid()->currentRow() : row);
            });
        });
    });
    kutu->addWidget(liste, 1);
    auto *durum = new QHBoxLayout;
    lblOrtalamaVade = new QLabel(this);
    lblToplam = new QLabel(this);
    lblBelgeAdedi = new QLabel(this);
    for (QLabel *l : {lblOrtalamaVade, lblToplam, lblBelgeAdedi}) durum->addWidget(l);
    durum->addStretch();
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setAccessibleName(btnTamam->text());
    btnTamam->setAutoDefault(false);
    durum->addWidget(btnTamam);
    kutu->addLayout(durum);

    // Without the m_doluyor check, the setCurrentText() in yenile() would land here while the
    // date, amount and note widgets still show the old values, and girdileriAl() would write those
    // over the logic's new ones.
    connect(cmbTahsilatSekli, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        if (m_doluyor) return;
        // What was typed so far stays; only the due date follows the method.
        girdileriAl();
        m_logic.tahsilatSekliSecildi(t);
    });
    // The logic knows nothing of the payment fields until girdileriAl() has run, so it must come
    // before kaydet().
    connect(btnKaydet, &QPushButton::clicked, this, [this] {
        girdileriAl();
        guvenli(m_hata, [this] { m_logic.kaydet(); });
    });
    connect(btnYaslandirma, &QPushButton::clicked, this, [this] {
        if (m_yaslandirma) guvenli(m_hata, [this] { m_yaslandirma(m_logic.cariKodu()); });
    });
    connect(btnBugun, &QPushButton::clicked, this, [this] { edtCikis->setDateTime(QDateTime::currentDateTime()); });
    // The exit time and the visit notes go to the logic as they change, so kapat() finds them up
    // to date without a separate collecting step.
    connect(edtCikis, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime &t) {
        if (!m_doluyor) m_logic.setCikisTarihi(t);
    });
    connect(memNotlar, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_doluyor) m_logic.setZiyaretNotlari(memNotlar->toPlainText());
    });
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);

    // The view is registered only now because yenile() and odakla() use widgets created above; an
    // earlier callback would meet null pointers.
    m_logic.setView(this);
    yenile();
    odakla(Alan::TahsilatSekli);
}

// The logic outlives the dialog, so it must drop its pointer to this view before the widgets go.
TfrmTahsilat::~TfrmTahsilat()
{
    m_logic.setView(nullptr);
}

// The list panel gets the same handler for its own errors. The copy to m_hata has to come first,
// since h is moved from afterwards. Until this is called m_hata is empty and guvenli() only logs.
void TfrmTahsilat::setHataYakala(HataYakala h)
{
    m_hata = h;
    liste->setHataYakala(std::move(h));
}

// Copies all four payment fields, including the due date when it is disabled; in that case it is
// the date yenile() last showed.
void TfrmTahsilat::girdileriAl()
{
    m_logic.tahsilatSekli = cmbTahsilatSekli->currentText();
    m_logic.vade = edtVade->date();
    m_logic.miktar = sayiOku(edtMiktar->text());
    m_logic.notu = edtNot->text();
}

// Any field other than Miktar puts the focus on the payment method.
void TfrmTahsilat::odakla(Alan alan)
{
    (alan == Alan::Miktar ? static_cast<QWidget *>(edtMiktar) : static_cast<QWidget *>(cmbTahsilatSekli))->setFocus(Qt::OtherFocusReason);
}

// Rewrites all widgets from the logic. Payment input not yet taken over by girdileriAl() is lost
// here, so handlers that can lead to a refresh collect it first.
void TfrmTahsilat::yenile()
{
    m_doluyor = true;
    edtCariKodu->setText(m_logic.cariKodu());
    edtCariAdi->setText(m_logic.cariAdi());
    if (cmbTahsilatSekli->currentText() != m_logic.tahsilatSekli) cmbTahsilatSekli->setCurrentText(m_logic.tahsilatSekli);
    edtVade->setDate(m_logic.vade);
    edtVade->setEnabled(!m_logic.vadeKilitli());
    edtMiktar->setText(util::formatFloat(accounts::kTutarBicimi, m_logic.miktar));
    edtNot->setText(m_logic.notu);
    edtGiris->setDateTime(m_logic.girisTarihi());
    edtCikis->setDateTime(m_logic.cikisTarihi());
    // Setting the text again would move the cursor to the start and clear the undo history, so
    // equal text is left alone.
    if (memNotlar->toPlainText() != m_logic.ziyaretNotlari()) memNotlar->setPlainText(m_logic.ziyaretNotlari());
    liste->setRows(m_logic.liste());
    lblOrtalamaVade->setText(QStringLiteral("Ortalama Vade ") + m_logic.ortalamaVade());
    lblToplam->setText(QStringLiteral("Toplam ") + m_logic.toplam());
    lblBelgeAdedi->setText(QStringLiteral("Belge Adedi ") + m_logic.belgeAdedi());
    m_doluyor = false;
}

// An exception from kapat() is reported through guvenli() and the dialog still closes.
void TfrmTahsilat::done(int r)
{
    // "Tamam" and the close box alike keep the visit where the rules say.
    guvenli(m_hata, [this] { m_logic.kapat(); });
    QDialog::done(r);
}

// Returning true consumes the key, so neither the field nor the dialog's default button handling
// sees it.
bool TfrmTahsilat::eventFilter(QObject *o, QEvent *e)
{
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

} // namespace bx::ui
