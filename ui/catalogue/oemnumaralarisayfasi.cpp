/*
 * Shows the OEM text and numbers of one stock side by side under its code and name. Reading and
 * showing are separate steps: yukle fills the logic object, and yenile copies its captions, text
 * and numbers into the widgets. A caller therefore needs yukle first and yenile after it.
 */
#include "ui/catalogue/oemnumaralarisayfasi.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace bx::ui {

OemNumaralariSayfasi::OemNumaralariSayfasi(db::Connection &db, QWidget *parent)
    : QWidget(parent), m_oem(std::make_unique<catalogue::OemSayfasi>(db))
{
    setObjectName(QStringLiteral("OEM Numaraları"));
    auto *ok = new QVBoxLayout(this);
    auto *baslik = new QHBoxLayout;
    lblOemStokKodu = new QLabel(m_oem->stokKoduBaslik, this);
    lblOemStokAdi = new QLabel(m_oem->stokAdiBaslik, this);
    for (QLabel *l : {lblOemStokKodu, lblOemStokAdi}) {
        l->setFrameShape(QFrame::StyledPanel);
        // The height is measured after the frame is set, so the frame counts: a hint of 20 gives
        // at least 28.
        l->setMinimumHeight(l->sizeHint().height() + 8);
    }
    baslik->addWidget(lblOemStokKodu);
    baslik->addWidget(lblOemStokAdi, 1);
    ok->addLayout(baslik);
    auto *bolme = new QSplitter(this);
    // A widget created with the splitter as parent joins it at once, so the order of creation puts
    // the text left and the numbers right.
    memOem = new QPlainTextEdit(bolme);
    memOem->setReadOnly(true);
    memOem->setAccessibleName(QStringLiteral("OEM Bilgi"));
    lstOem = new QTreeWidget(bolme);
    lstOem->setObjectName(QStringLiteral("lstOem"));
    lstOem->setAccessibleName(QStringLiteral("Oem Numaraları"));
    lstOem->setHeaderLabels({QStringLiteral("Oem Numaraları")});
    lstOem->setRootIsDecorated(false);
    lstOem->installEventFilter(this);
    ok->addWidget(bolme, 1);
}

OemNumaralariSayfasi::~OemNumaralariSayfasi() = default;

void OemNumaralariSayfasi::yukle(const catalogue::ISonucListesi *liste, bool sonucAcik)
{
    // Touches no widget, so if the read throws, the page keeps showing what it had.
    m_oem->goster(liste, sonucAcik);
}

void OemNumaralariSayfasi::yenile()
{
    lblOemStokKodu->setText(m_oem->stokKoduBaslik);
    lblOemStokAdi->setText(m_oem->stokAdiBaslik);
    memOem->setPlainText(m_oem->metin);
    // Cleared first, since the loop only appends.
    lstOem->clear();
    for (const QString &n : m_oem->numaralar) new QTreeWidgetItem(lstOem, {n});
}

bool OemNumaralariSayfasi::eventFilter(QObject *o, QEvent *e)
{
    if (o == lstOem && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        // Return is the main key and Enter the one on the keypad. Returning true consumes the
        // press, so the tree does not act on it as well.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            emit enterBasildi();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

} // namespace bx::ui
