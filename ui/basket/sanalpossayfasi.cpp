/*
 * Shows four tabs around the SanalPos logic and turns tab changes into calls to it. Opening tab 1
 * or 2 tells the logic, which can answer through the view methods with an address to load; opening
 * tab 3 fetches the receipts again. Each browser is created for its first accepted address and
 * reused afterwards. Calls wrapped in guvenli report their exceptions to the handler set from
 * outside.
 */
#include "ui/basket/sanalpossayfasi.h"

#include "dialogs/dialogs.h"
#include "ui/common/grid.h"
#include "ui/basket/posmakbuz.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace bx::ui {

const QString SanalPosSayfasi::kDuyuru = QStringLiteral("Sanal Pos Duyuru");
const QString SanalPosSayfasi::kIslem = QStringLiteral("Sanal Pos İşlem");
const QString SanalPosSayfasi::kIkinci = QStringLiteral("Sanal Pos 2");
const QString SanalPosSayfasi::kMakbuz = QStringLiteral("Pos Makbuzları");

namespace {

// The payment site may link anywhere; only web addresses are followed.
class WebSayfasi : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    // Returning false drops the navigation. The scheme "about" is let through besides the web
    // ones, since blank pages use it.
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool) override
    {
        const QString s = url.scheme().toLower();
        return s == QLatin1String("http") || s == QLatin1String("https") || s == QLatin1String("about");
    }
};

} // namespace

// The order of the addTab calls fixes the indexes used in the rest of the class: 0 announcement, 1
// payment, 2 second system, 3 receipts. Inserting a tab in between means changing those numbers
// too.
SanalPosSayfasi::SanalPosSayfasi(bx::basket::SanalPos &pos, dialogs::Dialogs &dialogs, QWidget *parent)
    : QWidget(parent), m_pos(pos), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("sanalPosSayfasi"));
    auto *kutu = new QVBoxLayout(this);
    kutu->setContentsMargins(0, 0, 0, 0);
    sekmeler = new QTabWidget(this);
    kutu->addWidget(sekmeler);

    imgDuyuru = new QLabel(sekmeler);
    imgDuyuru->setAlignment(Qt::AlignCenter);
    imgDuyuru->setAccessibleName(kDuyuru);
    sekmeler->addTab(imgDuyuru, kDuyuru);

    m_islem = new QWidget(sekmeler);
    m_islemKutu = new QVBoxLayout(m_islem);
    auto *ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("Ödeme işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz.."), m_islem), 1);
    btnYenile = new QPushButton(QStringLiteral("Sayfayı Yenile"), m_islem);
    btnYenile->setAccessibleName(btnYenile->text());
    ust->addWidget(btnYenile);
    m_islemKutu->addLayout(ust);
    // This stretch is item 1 of the layout, below the button row at 0; tarayiciYap later swaps it
    // for the browser.
    m_islemKutu->addStretch(1);
    sekmeler->addTab(m_islem, kIslem);

    m_ikinci = new QWidget(sekmeler);
    m_ikinciKutu = new QVBoxLayout(m_ikinci);
    auto *ust2 = new QHBoxLayout;
    ust2->addStretch(1);
    btnYenile2 = new QPushButton(QStringLiteral("Sayfayı Yenile"), m_ikinci);
    btnYenile2->setAccessibleName(btnYenile2->text());
    ust2->addWidget(btnYenile2);
    m_ikinciKutu->addLayout(ust2);
    m_ikinciKutu->addStretch(1);
    sekmeler->addTab(m_ikinci, kIkinci);
    sekmeler->setTabVisible(2, false);

    grdMakbuz = new Grid(sekmeler);
    grdMakbuz->setAccessibleName(kMakbuz);
    m_makbuzListe = bx::basket::SanalPos::makbuzListDef();
    // The grid is given the address of the member, so rows put into m_makbuzListe later show up
    // after a reload.
    grdMakbuz->setList(&m_makbuzListe);
    grdMakbuz->setContextMenuHook([this](QMenu &m, int) {
        m.addAction(QStringLiteral("Sanal Pos Makbuz"), this, &SanalPosSayfasi::makbuzGoster);
    });
    connect(grdMakbuz->view(), &QAbstractItemView::doubleClicked, this, &SanalPosSayfasi::makbuzGoster);
    sekmeler->addTab(grdMakbuz, kMakbuz);

    connect(sekmeler, &QTabWidget::currentChanged, this, &SanalPosSayfasi::sekmeDegisti);
    connect(btnYenile, &QPushButton::clicked, this, [this] { guvenli([this] { m_pos.islemSekmesiGosterildi(); }); });
    connect(btnYenile2, &QPushButton::clicked, this, [this] { m_pos.ikinciSekmeGosterildi(); });
    m_pos.setView(this);
}

// Runs a call that may throw from inside a slot, since exceptions must not escape into Qt's event
// loop. Without a handler the text only goes to the log.
void SanalPosSayfasi::guvenli(const std::function<void()> &is)
{
    try {
        is();
    } catch (const std::exception &e) {
        if (m_hata)
            m_hata(e);
        else
            qWarning("%s", e.what());
    }
}

void SanalPosSayfasi::setDuyuruResmi(const QImage &resim)
{
    imgDuyuru->setPixmap(QPixmap::fromImage(resim));
}

void SanalPosSayfasi::toolbarAcildi()
{
    // The detour over tab 0 forces a change signal: if tab 1 were already current, selecting it
    // again would be silent and the logic would not be told.
    sekmeler->setCurrentIndex(0);
    sekmeler->setCurrentIndex(1);
}

void SanalPosSayfasi::sekmeDegisti(int i)
{
    if (i == 1)
        guvenli([this] { m_pos.islemSekmesiGosterildi(); });
    else if (i == 2)
        m_pos.ikinciSekmeGosterildi();
    else if (i == 3)
        guvenli([this] {
            // The new rows must be in the list before reload() reads it. A negative makbuzOdak()
            // means that there is no row to focus.
            m_makbuzListe.rows = m_pos.makbuzlar();
            grdMakbuz->reload();
            if (m_pos.makbuzOdak() >= 0)
                grdMakbuz->setCurrentRow(m_pos.makbuzOdak());
        });
}

void SanalPosSayfasi::makbuzGoster()
{
    const int row = grdMakbuz->currentRow();
    // Covers a grid without rows and a tab not yet opened; the same row number is then used to ask
    // the logic for the receipt.
    if (!m_makbuzListe.rows || row < 0 || row >= m_makbuzListe.rows->rowCount())
        return;
    bx::ui::makbuzOnizle(m_pos.makbuz(row), window(), m_dialogs);
}

// Brings the page to the front and makes sure the logic hears of the payment tab exactly once.
// Coming from tab 3, for example, setCurrentIndex(1) leads through sekmeDegisti to
// islemSekmesiGosterildi().
void SanalPosSayfasi::islemSekmesineGec()
{
    emit gosterilmeli();
    if (sekmeler->currentIndex() == 1) {
        // Already on the tab: no change signal comes, so the logic is told here.
        m_pos.islemSekmesiGosterildi();
        return;
    }
    sekmeler->setCurrentIndex(1);
}

bool SanalPosSayfasi::adresUygun(const QString &url)
{
    if (dialogs::isWebAddress(url))
        return true;
    m_dialogs.uyari(QStringLiteral("Bu adres açılamaz: yalnızca http ve https adresleri açılabilir.\n") + url, 1);
    return false;
}

// Creates a browser in place of the layout item at sira. It may run only once per layout, as a
// second run would remove the browser's own item; the callers ensure this by testing their pointer
// first. takeAt gives up ownership of the item, hence the delete.
QWebEngineView *SanalPosSayfasi::tarayiciYap(QVBoxLayout *kutu, int sira)
{
    auto *v = new QWebEngineView(kutu->parentWidget());
    v->setPage(new WebSayfasi(v));
    // Take the stretch's place.
    delete kutu->takeAt(sira);
    kutu->insertWidget(sira, v, 1);
    return v;
}

void SanalPosSayfasi::tarayicidaAc(const QString &url)
{
    if (!adresUygun(url))
        return;
    // Stored before loading, so sonAdres() gives the address asked for even if the page never
    // loads.
    m_sonAdres = url.trimmed();
    if (!m_tarayici)
        m_tarayici = tarayiciYap(m_islemKutu, 1);
    m_tarayici->load(QUrl(m_sonAdres));
}

void SanalPosSayfasi::tarayici2deAc(const QString &url)
{
    if (!dialogs::isWebAddress(url))
        return; // errors of the second system are not shown
    m_sonAdres2 = url.trimmed();
    if (!m_tarayici2)
        m_tarayici2 = tarayiciYap(m_ikinciKutu, 1);
    m_tarayici2->load(QUrl(m_sonAdres2));
}

void SanalPosSayfasi::ikinciSekmeGorunur(bool gorunur)
{
    sekmeler->setTabVisible(2, gorunur);
}

// The grid's columns are ours and go before the grid does.
SanalPosSayfasi::~SanalPosSayfasi()
{
    grdMakbuz->setList(nullptr);
}

} // namespace bx::ui
