/*
 * Shows one basket line from the SiparisEkle logic and carries the user's edits back to it. yenile
 * copies the logic's state into the widgets and alanlariOku copies the edit boxes into the logic,
 * so the steps that act on typed values read the boxes first. The logic drives the window through
 * the view interface, asking for a refresh, for focus or for closing. Enter and the add button end
 * in ekle, Escape and the cancel button in reject.
 */
#include "ui/basket/frmsiparisekle.h"

#include "ui/common/sayigiris.h"
#include "util/formats.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace bx::ui {

using util::formatFloat;

namespace {
// The part before the semicolon formats positive numbers, the part after it negative ones.
const QString kFiyat = QStringLiteral(",0.00 TL;-,0.00 TL");
// The positive part ends in a blank, which is why yenile trims the results made with this format.
const QString kAdet = QStringLiteral(",0. ;-,0.");
const QString kOran = QStringLiteral(",0.00;-,0.00");
const QString kKirmizi = QStringLiteral("background-color: red; color: white;");
} // namespace

TfrmSiparisEkle::TfrmSiparisEkle(bx::basket::SiparisEkle &logic, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_logic(logic)
{
    setObjectName(QStringLiteral("frmSiparisEkle"));
    setModal(true);
    setWindowTitle(logic.baslik);
    auto *kutu = new QVBoxLayout(this);
    lblBaslik = new QLabel(this);
    lblBaslik->setObjectName(QStringLiteral("lblBaslik"));
    QFont f = lblBaslik->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    lblBaslik->setFont(f);
    kutu->addWidget(lblBaslik);

    auto *izgara = new QGridLayout;
    kutu->addLayout(izgara);
    int satir = 0;
    // Makes a label and edit box pair and records the label in m_etiketler. The row advances only
    // after a pair in column 2, so calls must alternate between left (0) and right (2): the stock
    // code takes row 0, columns 0 and 1, the stock name row 0, columns 2 and 3, and the next call
    // starts row 1.
    auto alan = [&](const QString &baslik, bool salt, int sutun = 0) {
        auto *l = new QLabel(baslik, this);
        auto *e = new QLineEdit(this);
        e->setReadOnly(salt);
        // The accessible name drops the colon and outer blanks of the caption, so "Miktar  :"
        // becomes "Miktar"; the object name is then taken from it.
        e->setAccessibleName(QString(baslik).remove(QLatin1Char(':')).trimmed());
        e->setObjectName(e->accessibleName());
        l->setBuddy(e);
        izgara->addWidget(l, satir, sutun);
        izgara->addWidget(e, satir, sutun + 1);
        m_etiketler.insert(e, l);
        if (sutun == 2)
            ++satir;
        return e;
    };
    edtStokKodu = alan(logic.stokKoduEtiket, true);
    lblStokKodu = m_etiketler.value(edtStokKodu);
    edtStokKodu->setAccessibleName(QStringLiteral("Stok Kodu"));
    edtStokAdi = alan(QStringLiteral("Stok Adı"), true, 2);
    edtListeFiyat = alan(QStringLiteral("Liste Fiyatı"), true);
    edtNetFiyat = alan(QStringLiteral("Net Fiyat"), true, 2);
    edtKdvliNetFiyat = alan(QStringLiteral("KDV'li Net Fiyat"), true);
    edtFabrika = alan(QStringLiteral("Fabrika Stok"), true, 2);
    edtDurum = alan(QStringLiteral("Stok Durumu"), true);
    edtDurum1 = alan(QStringLiteral("Depo 1"), true, 2);
    edtDurum2 = alan(QStringLiteral("Depo 2"), true);
    edtMinimum = alan(QStringLiteral("Minimum"), true, 2);
    edtKoli = alan(QStringLiteral("Koli Adedi"), true);
    edtPuan = alan(QStringLiteral("Puan"), true, 2);
    edtPuanDeger = alan(QStringLiteral("Puan Degeri"), true);
    edtOzelFiyat = alan(QStringLiteral("Özel Fiyat"), false, 2);
    edtMiktar = alan(QStringLiteral("Miktar  :"), false);
    edtCepIsk = alan(QStringLiteral("Cep İskonto  :"), false, 2);
    edtFiyat = alan(QStringLiteral("Fiyat"), false);
    edtNot = alan(QStringLiteral("Not  :"), false, 2);
    edtNot->setMaxLength(bx::basket::SiparisEkle::kNotUzunluk);

    imgResim = new QLabel(QStringLiteral("Resim"), this);
    imgResim->setObjectName(QStringLiteral("imgResim"));
    imgResim->setAccessibleName(QStringLiteral("Resim"));
    imgResim->setFrameShape(QFrame::Box);
    imgResim->setAlignment(Qt::AlignCenter);
    imgResim->setCursor(Qt::PointingHandCursor);
    imgResim->installEventFilter(this);
    kutu->addWidget(imgResim);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    btnEkle = new QPushButton(logic.butonMetni, this);
    btnEkle->setDefault(true);
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnEkle->setAccessibleName(QStringLiteral("Sepete Ekle"));
    btnIptal->setAccessibleName(QStringLiteral("İptal"));
    dugmeler->addWidget(btnEkle);
    dugmeler->addWidget(btnIptal);
    kutu->addLayout(dugmeler);

    // The filter lets the window see Enter before the box itself does.
    for (QLineEdit *e : {edtMiktar, edtCepIsk, edtFiyat, edtOzelFiyat, edtNot})
        e->installEventFilter(this);
    connect(btnEkle, &QPushButton::clicked, this, &TfrmSiparisEkle::ekle);
    connect(btnIptal, &QPushButton::clicked, this, &TfrmSiparisEkle::reject);
    // On leaving the box, all the edit boxes are read before the logic is told, so it works with
    // what is typed in each of them and not with older values.
    connect(edtCepIsk, &QLineEdit::editingFinished, this, [this] {
        alanlariOku();
        m_logic.cepIskCikis();
    });
    connect(edtFiyat, &QLineEdit::editingFinished, this, [this] {
        alanlariOku();
        m_logic.fiyatCikis();
    });

    // Must come after the widgets exist, because from here on the logic can call back into yenile
    // and miktarOdakla. ac() is skipped when the logic was already opened before this window was
    // built.
    m_logic.setView(this);
    if (!m_logic.acildi())
        m_logic.ac();
    yenile();
    miktarOdakla();
}

void TfrmSiparisEkle::goster(QWidget *w, bool acik)
{
    w->setVisible(acik);
    if (QLabel *l = m_etiketler.value(w))
        l->setVisible(acik);
}

// Overwrites the boxes with the logic's state, so typed text that alanlariOku has not yet read is
// lost here. Afterwards the boxes hold formatted text, and the next alanlariOku reads the numbers
// back only as precisely as they are shown.
void TfrmSiparisEkle::yenile()
{
    const auto &l = m_logic;
    const catalogue::TStokBilgi &s = l.stok();
    setWindowTitle(l.baslik);
    lblBaslik->setText(l.baslik);
    btnEkle->setText(l.butonMetni);
    btnEkle->setAccessibleName(l.butonMetni);
    btnEkle->setEnabled(l.butonEtkin);
    lblStokKodu->setText(l.stokKoduEtiket);
    edtStokKodu->setText(s.StokKodu);
    edtStokAdi->setText(s.StokAdi);
    edtListeFiyat->setText(util::formatFloat(kFiyat, s.ListeFiat));
    edtNetFiyat->setText(util::formatFloat(kFiyat, s.NetFiat));
    edtKdvliNetFiyat->setText(util::formatFloat(kFiyat, s.KdvliNetFiyat));
    edtMinimum->setText(util::formatFloat(kAdet, s.MinSiparis).trimmed());
    edtKoli->setText(util::formatFloat(kAdet, s.KoliAdedi).trimmed());
    edtDurum->setText(l.durum);
    edtDurum1->setText(l.durum1);
    edtDurum2->setText(l.durum2);
    edtFabrika->setText(l.fabrika);
    // An empty caption keeps the text already on the label, at first the one given in the
    // constructor, such as "Depo 1".
    auto baslik = [this](QLineEdit *e, const QString &t) {
        if (t.isEmpty())
            return;
        m_etiketler.value(e)->setText(t);
        e->setAccessibleName(t);
    };
    baslik(edtDurum, l.durumBaslik);
    baslik(edtDurum1, l.durum1Baslik);
    baslik(edtDurum2, l.durum2Baslik);
    baslik(edtFabrika, l.fabrikaBaslik);
    edtMiktar->setText(util::formatFloat(kAdet, l.miktar).trimmed());
    edtCepIsk->setText(util::formatFloat(kOran, l.cepIsk));
    edtFiyat->setText(util::formatFloat(kFiyat, l.fiyat));
    edtOzelFiyat->setText(util::formatFloat(kOran, l.ozelFiyat));
    // setText moves the cursor to the end and clears the undo history, so an unchanged note is
    // left alone.
    if (edtNot->text() != l.satirNot)
        edtNot->setText(l.satirNot);

    goster(edtListeFiyat, l.listeFiyatGorunur);
    goster(edtNetFiyat, l.netFiyatGorunur);
    goster(edtKdvliNetFiyat, l.kdvliNetFiyatGorunur);
    goster(edtDurum1, l.depo1Gorunur);
    goster(edtDurum2, l.depo2Gorunur);
    goster(edtFabrika, l.fabrikaGorunur);
    goster(edtPuan, l.puanGorunur);
    goster(edtPuanDeger, l.puanDegerGorunur);
    goster(edtNot, l.notGorunur);
    goster(edtOzelFiyat, l.ozelFiyatGorunur);
    goster(edtKoli, l.koliGorunur);
    goster(edtCepIsk, l.cepIskGorunur);
    // The price box has no flag of its own: it appears and disappears with the discount box.
    goster(edtFiyat, l.cepIskGorunur);
    imgResim->setVisible(l.resimGorunur);
    edtDurum->setStyleSheet(l.durumKirmizi ? kKirmizi : QString());
    // Red also while focused, so the user sees he is changing an existing line.
    edtMiktar->setStyleSheet(l.miktarKirmizi ? QStringLiteral("QLineEdit, QLineEdit:focus { %1 }").arg(kKirmizi) : QString());
}

void TfrmSiparisEkle::alanlariOku()
{
    m_logic.miktar = bx::ui::sayiOku(edtMiktar->text());
    m_logic.cepIsk = bx::ui::sayiOku(edtCepIsk->text());
    m_logic.fiyat = bx::ui::sayiOku(edtFiyat->text());
    m_logic.ozelFiyat = bx::ui::sayiOku(edtOzelFiyat->text());
    m_logic.satirNot = edtNot->text();
}

void TfrmSiparisEkle::ekle()
{
    alanlariOku();
    // Keeps a second click from starting another add while this one runs. When the window stays
    // open, yenile sets the button again from butonEtkin.
    btnEkle->setEnabled(false);
    m_logic.sepeteEkle();
    if (!m_logic.kapandi())
        yenile();
}

void TfrmSiparisEkle::miktarOdakla()
{
    edtMiktar->setFocus(Qt::OtherFocusReason);
    // With the text selected, the first key typed replaces the old quantity.
    edtMiktar->selectAll();
}

void TfrmSiparisEkle::kapat()
{
    // Both a finished add and a cancel can end here; m_iptal tells them apart for the caller of
    // exec().
    QDialog::done(m_iptal ? QDialog::Rejected : QDialog::Accepted);
}

void TfrmSiparisEkle::resimGoster(const QString &stokKodu, const QString &stokAdi)
{
    emit resimIstendi(stokKodu, stokAdi);
}

void TfrmSiparisEkle::reject()
{
    // Set before iptal(), because the logic may answer with kapat(), which must then report
    // Rejected. A logic that has already closed is not asked again, and the dialog ends directly.
    m_iptal = true;
    if (!m_logic.kapandi())
        m_logic.iptal();
    else
        QDialog::done(QDialog::Rejected);
}

void TfrmSiparisEkle::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        ekle();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TfrmSiparisEkle::eventFilter(QObject *o, QEvent *e)
{
    if (o == imgResim && e->type() == QEvent::MouseButtonRelease) {
        m_logic.resimTikla();
        return true;
    }
    // Enter in the discount or price box first lets that box hand its value over.
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (o == edtCepIsk) {
                alanlariOku();
                m_logic.cepIskCikis();
            } else if (o == edtFiyat) {
                alanlariOku();
                m_logic.fiyatCikis();
            }
            // ekle() reads the boxes once more, so what counts is their text after the logic has
            // handled the discount or price. Returning true stops the key here; otherwise it would
            // travel on to keyPressEvent and run ekle() a second time.
            ekle();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TfrmSiparisEkle::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) {
        m_suruklu = true;
        // Keeps the grip point relative to the window. With the window at (100, 50) and a press at
        // (130, 60) the offset is (30, 10); moving the mouse to (200, 90) then puts the window at
        // (170, 80).
        m_surukle = e->globalPosition().toPoint() - frameGeometry().topLeft();
    }
    QDialog::mousePressEvent(e);
}

void TfrmSiparisEkle::mouseMoveEvent(QMouseEvent *e)
{
    // The button state is checked on each move because no release handler ends the drag; the first
    // move without the left button clears the flag.
    if (m_suruklu && (e->buttons() & Qt::LeftButton))
        move(e->globalPosition().toPoint() - m_surukle);
    else
        m_suruklu = false;
    QDialog::mouseMoveEvent(e);
}

} // namespace bx::ui
