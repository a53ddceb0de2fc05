/*
 * Shows an error record in read-only fields and hands each button press to the error logic. The
 * logic's answer decides what follows: Acik leaves the dialog open, another value is stored and
 * closes it. HataEkrani runs one such dialog per call and returns the stored value instead of
 * QDialog's own result code.
 */
#include "ui/common/frmhata.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace bx::ui {

namespace {

// The edit starts without a parent; the dialog adopts it when the form layout joins the dialog's
// layout.
QLineEdit *readOnlyField(QFormLayout *form, const QString &caption, const QString &value)
{
    auto *edit = new QLineEdit(value);
    edit->setReadOnly(true);
    edit->setAccessibleName(caption);
    edit->setObjectName(caption);
    form->addRow(caption, edit);
    return edit;
}

QPushButton *button(QHBoxLayout *row, const QString &caption)
{
    auto *b = new QPushButton(caption);
    b->setAccessibleName(caption);
    // Keeps the default role with "Devam" when another button gets the focus.
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
}

} // namespace

// The logic is held by reference and must outlive the dialog. The record is read once here, so
// later changes to it don't show.
TfrmHata::TfrmHata(errors::HataDialog &logic, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_logic(logic)
{
    setWindowTitle(QStringLiteral("Hata"));
    setObjectName(QStringLiteral("frmHata"));
    const errors::ErrorRecord &r = logic.record();

    auto *form = new QFormLayout;
    readOnlyField(form, QStringLiteral("Oluşum Zamanı"), errors::shortDateTime(r.time));
    readOnlyField(form, QStringLiteral("Başlık"), r.caption);
    readOnlyField(form, QStringLiteral("Sınıf Adı"), r.className);
    readOnlyField(form, QStringLiteral("Hatayı Gönderen"), r.senderClass);
    readOnlyField(form, QStringLiteral("Program Versiyonu"), r.version);
    auto *memo = new QPlainTextEdit(r.description());
    memo->setReadOnly(true);
    memo->setAccessibleName(QStringLiteral("Hata açıklaması"));
    memo->setObjectName(QStringLiteral("Hata açıklaması"));
    form->addRow(QStringLiteral("Hata açıklaması"), memo);

    auto *buttons = new QHBoxLayout;
    connect(button(buttons, QStringLiteral("Hata Gönder")), &QPushButton::clicked, this, &TfrmHata::btnHataGonderClick);
    connect(button(buttons, QStringLiteral("Kaydet")), &QPushButton::clicked, this, &TfrmHata::btnKaydetClick);
    QPushButton *devam = button(buttons, QStringLiteral("Devam"));
    devam->setDefault(true);
    connect(devam, &QPushButton::clicked, this, &TfrmHata::btnDevamClick);
    connect(button(buttons, QStringLiteral("Çıkış")), &QPushButton::clicked, this, &TfrmHata::btnCikisClick);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(520, 380);
    // Needs the final size: with 520 x 380 the middle is (259, 189), so an area centred at (959,
    // 519) puts the corner at (700, 330). Without a screen the position is left alone.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmHata::apply(errors::HataSonuc sonuc)
{
    if (sonuc == errors::HataSonuc::Acik)
        return;
    // Escape and the close box bypass this method and the logic, which leaves the initial Devam in
    // m_sonuc.
    m_sonuc = sonuc;
    accept();
}

void TfrmHata::btnHataGonderClick() { apply(m_logic.btnHataGonderClick()); }
void TfrmHata::btnKaydetClick() { apply(m_logic.btnKaydetClick()); }
void TfrmHata::btnDevamClick() { apply(m_logic.btnDevamClick()); }
void TfrmHata::btnCikisClick() { apply(m_logic.btnCikisClick()); }

errors::HataSonuc HataEkrani::exec(errors::HataDialog &dialog)
{
    TfrmHata form(dialog);
    // The code returned here is ignored, since accept looks the same for every button that closes.
    form.exec();
    return form.sonuc();
}

} // namespace bx::ui
