/*
 * Four catalogue widgets: a picture viewer, a brand card picker, the column settings dialog and
 * the OEM price page. The first three keep their state in a logic object and copy it to and from
 * the widgets, while the price page queries the database directly or shows a web page. The viewer
 * needs yukle after construction, whereas the picker and the settings read their data in the
 * constructor, so an error there reaches whoever creates them.
 */
#include "ui/catalogue/katalogpencereler.h"

#include "catalogue/arama.h"
#include "db/dberror.h"
#include "db/sqltext.h"
#include "dialogs/dialogs.h"
#include "util/formats.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QVBoxLayout>

namespace bx::ui {

namespace {

// The caption is also the object name, so rewording a button changes the name it is found by.
QPushButton *dugme(const QString &baslik, QWidget *parent)
{
    auto *b = new QPushButton(baslik, parent);
    b->setObjectName(baslik);
    b->setAccessibleName(baslik);
    return b;
}

} // namespace

// ---- Stok Resim ------------------------------------------------------------

KatalogResimPenceresi::KatalogResimPenceresi(bx::db::Connection &db, const QString &stokKodu, const QString &stokAdi,
                                             catalogue::ISonucListesi *liste, QWidget *parent)
    : QDialog(parent), m_gezgin(std::make_unique<catalogue::StokResimGezgin>(db, stokKodu, stokAdi, liste))
{
    setObjectName(QStringLiteral("frmStokResim"));
    setWindowTitle(QStringLiteral("Stok Resim"));
    // Closing deletes the window, so it has to be created with new, and a pointer to it must not
    // be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(640, 520);
    auto *kutu = new QVBoxLayout(this);
    auto *ust = new QFormLayout;
    edtStokKodu = new QLineEdit(this);
    edtStokKodu->setReadOnly(true);
    edtStokKodu->setAccessibleName(QStringLiteral("Stok Kodu"));
    edtStokAdi = new QLineEdit(this);
    edtStokAdi->setReadOnly(true);
    edtStokAdi->setAccessibleName(QStringLiteral("Stok Adı"));
    ust->addRow(QStringLiteral("Stok Kodu"), edtStokKodu);
    ust->addRow(QStringLiteral("Stok Adı"), edtStokAdi);
    kutu->addLayout(ust);
    sayfalar = new QTabWidget(this);
    sayfalar->setAccessibleName(QStringLiteral("Resimler"));
    kutu->addWidget(sayfalar, 1);
    auto *alt = new QHBoxLayout;
    btnGeri = dugme(QStringLiteral("Geri"), this);
    btnIleri = dugme(QStringLiteral("İleri"), this);
    btnTamam = dugme(QStringLiteral("Tamam"), this);
    alt->addWidget(btnGeri);
    alt->addWidget(btnIleri);
    alt->addStretch();
    alt->addWidget(btnTamam);
    kutu->addLayout(alt);
    // Stepping back and forward needs a result list to walk through; without one the viewer stays
    // on its single stock.
    btnGeri->setEnabled(m_gezgin->listeBagli());
    btnIleri->setEnabled(m_gezgin->listeBagli());
    connect(btnGeri, &QPushButton::clicked, this, [this] { git(-1); });
    connect(btnIleri, &QPushButton::clicked, this, [this] { git(+1); });
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    // Shows the code and name at once. The pictures are read by yukle, which leaves the caller
    // time to set hataYakala first.
    goster();
}

void KatalogResimPenceresi::yukle()
{
    git(0);
}

KatalogResimPenceresi::~KatalogResimPenceresi() = default;

void KatalogResimPenceresi::git(int adim)
{
    // The pages built before an undecodable picture stay.
    try {
        // Only the sign counts: any negative step goes back one stock, any positive one goes
        // forward one, and zero loads the current stock.
        if (adim < 0)
            m_gezgin->geri();
        else if (adim > 0)
            m_gezgin->ileri();
        else
            m_gezgin->yukle();
    } catch (const std::exception &e) {
        // The window is redrawn before the error is reported, so it already matches the navigator
        // when the handler runs. Without a handler the error ends here and is not thrown on.
        goster();
        if (hataYakala) hataYakala(e);
        return;
    }
    goster();
}

void KatalogResimPenceresi::goster()
{
    edtStokKodu->setText(m_gezgin->stokKodu());
    edtStokAdi->setText(m_gezgin->stokAdi());
    // removeTab takes the page out without deleting it, so the page is deleted by hand. Index 0 is
    // used throughout because the remaining tabs move down.
    while (sayfalar->count() > 0) {
        QWidget *w = sayfalar->widget(0);
        sayfalar->removeTab(0);
        delete w;
    }
    const QStringList basliklar = m_gezgin->sayfaBasliklari();
    for (int i = 0; i < m_gezgin->sayfalar().size(); ++i) {
        auto *alan = new QScrollArea(sayfalar);
        auto *resim = new QLabel(alan);
        resim->setObjectName(QStringLiteral("resim"));
        resim->setAlignment(Qt::AlignCenter);
        resim->setPixmap(QPixmap::fromImage(m_gezgin->sayfalar().at(i)));
        resim->setScaledContents(m_gezgin->sigdir());
        resim->installEventFilter(this);
        alan->setWidget(resim);
        // Scaled contents and a resizable scroll area go together: the label then fills the
        // viewport and the picture stretches with it. With both off the label keeps the picture's
        // size and the area shows scroll bars when needed.
        alan->setWidgetResizable(m_gezgin->sigdir());
        // value gives an empty title when there are fewer titles than pictures.
        sayfalar->addTab(alan, basliklar.value(i));
    }
    if (sayfalar->count() > 0)
        sayfalar->setCurrentIndex(0);
}

void KatalogResimPenceresi::resimTikla()
{
    // The mode is read after the click is reported, so every page takes the new one, hidden tabs
    // included. The existing labels are changed in place; calling goster would delete the label
    // whose mouse event is still being handled.
    m_gezgin->resimTiklandi();
    const bool sigdir = m_gezgin->sigdir();
    for (int i = 0; i < sayfalar->count(); ++i) {
        auto *alan = qobject_cast<QScrollArea *>(sayfalar->widget(i));
        auto *resim = alan ? qobject_cast<QLabel *>(alan->widget()) : nullptr;
        if (!resim)
            continue;
        resim->setScaledContents(sigdir);
        alan->setWidgetResizable(sigdir);
        // The label still has its stretched size when fitting is switched off. An 800 by 600
        // picture squeezed into a 600 by 400 viewport gets its 800 by 600 back here.
        if (!sigdir)
            resim->adjustSize();
    }
}

bool KatalogResimPenceresi::eventFilter(QObject *o, QEvent *e)
{
    // The filter is installed on the picture labels alone, so a label here means a picture.
    // Releasing any mouse button counts, and the event stops here.
    if (e->type() == QEvent::MouseButtonRelease && qobject_cast<QLabel *>(o)) {
        resimTikla();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void KatalogResimPenceresi::mousePressEvent(QMouseEvent *e)
{
    // Keeps the distance from the window's corner to the pointer. Pressed at 500,300 with the
    // window at 450,280 it is 50,20, so moving the pointer to 520,310 puts the window at 470,290.
    // The frame is measured because move also positions the window by its frame.
    if (e->button() == Qt::LeftButton)
        m_tutma = e->globalPosition().toPoint() - frameGeometry().topLeft();
    QDialog::mousePressEvent(e);
}

void KatalogResimPenceresi::mouseMoveEvent(QMouseEvent *e)
{
    // The window is carried by its background.
    if (e->buttons() & Qt::LeftButton)
        move(e->globalPosition().toPoint() - m_tutma);
    QDialog::mouseMoveEvent(e);
}

// ---- Tedarikçi Listesi -----------------------------------------------------

KatalogTedarikciPenceresi::KatalogTedarikciPenceresi(bx::db::Connection &db, catalogue::TAramaSayfasi &arama, QWidget *parent)
    : QDialog(parent), m_liste(db), m_arama(arama)
{
    setObjectName(QStringLiteral("frmTedarikciListesi"));
    setWindowTitle(QStringLiteral("Tedarikçi Listesi"));
    resize(760, 520);
    auto *kutu = new QVBoxLayout(this);
    kartlar = new QListWidget(this);
    kartlar->setAccessibleName(QStringLiteral("Tedarikçi Listesi"));
    kartlar->setViewMode(QListView::IconMode);
    kartlar->setFlow(QListView::LeftToRight);
    kartlar->setWrapping(true);
    kartlar->setResizeMode(QListView::Adjust);
    kartlar->setMovement(QListView::Static);
    // A cell is 4 pixels wider and higher than the card placed in it below. With a font height of
    // 16 the cell is 120 by 44 and the card 116 by 40, which leaves room between cards.
    kartlar->setGridSize(QSize(120, fontMetrics().height() * 2 + 12));
    kartlar->setUniformItemSizes(true);
    kartlar->installEventFilter(this);
    kutu->addWidget(kartlar, 1);
    auto *alt = new QHBoxLayout;
    alt->addStretch();
    btnIptal = dugme(QStringLiteral("İptal"), this);
    alt->addWidget(btnIptal);
    kutu->addLayout(alt);

    m_liste.yukle();
    // The cards are added in the order of markalar, so a card's row is also its index there.
    // kartSec relies on this, and sorting the widget would pick the wrong brand.
    for (const QString &m : m_liste.markalar) {
        auto *kart = new QListWidgetItem(m, kartlar);
        kart->setTextAlignment(Qt::AlignCenter);
        kart->setSizeHint(QSize(116, fontMetrics().height() * 2 + 8));
    }
    connect(kartlar, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) { kartSec(kartlar->row(i)); });
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

KatalogTedarikciPenceresi::~KatalogTedarikciPenceresi() = default;

void KatalogTedarikciPenceresi::kartSec(int sira)
{
    // The choice is applied to the search page before the dialog closes. If that throws, accept is
    // not reached.
    m_liste.kartTiklandi(sira, m_arama);
    accept();
}

bool KatalogTedarikciPenceresi::eventFilter(QObject *o, QEvent *e)
{
    // Acting on release lets this choice come after the list's own handling of the key press. A
    // negative answer leaves the current card alone. The card found becomes current but is not
    // chosen; that takes a click.
    if (o == kartlar && e->type() == QEvent::KeyRelease) {
        const int i = m_liste.tusBirakildi(static_cast<QKeyEvent *>(e)->key());
        if (i >= 0) {
            kartlar->setCurrentRow(i);
            kartlar->scrollToItem(kartlar->item(i));
        }
    }
    return QDialog::eventFilter(o, e);
}

// ---- Ayarlar ----------------------------------------------------------------

KatalogKolonAyarPenceresi::KatalogKolonAyarPenceresi(bx::db::Connection &db, const signin::TProgramUser &user,
                                                     const catalogue::KatalogAyar &ayar, QWidget *parent)
    : QDialog(parent), m_pencere(db, user, ayar)
{
    setObjectName(QStringLiteral("frmKolonAyar"));
    setWindowTitle(QStringLiteral("Ayarlar"));
    // Has to come first, because the rows, the title and the multiplier read below are taken from
    // m_pencere after this call.
    m_pencere.goster();

    auto *kutu = new QVBoxLayout(this);
    auto *orta = new QHBoxLayout;
    auto *satirlar = new QGridLayout;
    int n = 0;
    // A hidden row gets a check box too, but no place in the grid, and n counts the visible ones
    // alone, so no gaps appear.
    for (const catalogue::KolonAyarPenceresi::Satir &s : m_pencere.satirlar()) {
        auto *k = new QCheckBox(s.baslik, this);
        k->setObjectName(s.bayrak);
        k->setAccessibleName(s.baslik);
        k->setChecked(s.isaretli());
        k->setVisible(s.gorunur());
        m_kutular.insert(s.bayrak, k);
        if (s.gorunur()) {
            // Fills columns of 14 from top to bottom: n = 13 goes to row 13 of column 0, n = 14 to
            // row 0 of column 1, and n = 30 to row 2 of column 2.
            satirlar->addWidget(k, n % 14, n / 14);
            ++n;
        }
    }
    orta->addLayout(satirlar);
    auto *grup = new QGroupBox(QStringLiteral("Sizin Fiyatınız"), this);
    auto *form = new QFormLayout(grup);
    edtBaslik = new QLineEdit(m_pencere.baslikAdi, grup);
    edtBaslik->setAccessibleName(QStringLiteral("Başlık Adı"));
    edtCarpan = new QDoubleSpinBox(grup);
    edtCarpan->setAccessibleName(QStringLiteral("Çarpan"));
    // Turkish notation uses a comma for decimals and a point for thousands, so 1250.5 appears as
    // 1.250,50.
    edtCarpan->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    edtCarpan->setDecimals(2);
    // The range is widened before the value is set, since the spin box would otherwise cut it to
    // its default limit of 99.99. The value is also rounded to two decimals, so 1.234 becomes 1.23
    // and is saved like that.
    edtCarpan->setRange(-1e9, 1e9);
    edtCarpan->setGroupSeparatorShown(true);
    edtCarpan->setValue(m_pencere.carpan);
    form->addRow(QStringLiteral("Başlık Adı"), edtBaslik);
    form->addRow(QStringLiteral("Çarpan"), edtCarpan);
    orta->addWidget(grup, 0, Qt::AlignTop);
    kutu->addLayout(orta);
    auto *alt = new QHBoxLayout;
    alt->addStretch();
    btnKaydet = dugme(QStringLiteral("Kaydet"), this);
    btnIptal = dugme(QStringLiteral("İptal"), this);
    alt->addWidget(btnKaydet);
    alt->addWidget(btnIptal);
    kutu->addLayout(alt);
    connect(btnKaydet, &QPushButton::clicked, this, &KatalogKolonAyarPenceresi::kaydet);
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

KatalogKolonAyarPenceresi::~KatalogKolonAyarPenceresi() = default;

void KatalogKolonAyarPenceresi::kaydet()
{
    for (auto it = m_kutular.cbegin(); it != m_kutular.cend(); ++it) {
        // The map is keyed by the flag name, which is how the row is found again. A key without a
        // row is passed over.
        const catalogue::KolonAyarPenceresi::Satir *s = m_pencere.satir(it.key());
        // Rows out of the user's reach keep their 2.
        if (s && s->gorunur())
            m_pencere.isaretle(it.key(), it.value()->isChecked());
    }
    m_pencere.baslikAdi = edtBaslik->text();
    m_pencere.carpan = edtCarpan->value();
    // The save comes after all the edits are copied and before accept, so an error while saving
    // leaves the dialog open with its entries.
    m_pencere.kaydet();
    accept();
}

namespace {

// The price site may link anywhere; only web addresses are followed.
class OemWebSayfasi : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    // Returning false cancels the navigation. The type and the frame flag are ignored, so links,
    // redirects and embedded frames follow the same rule, and schemes such as file or mailto are
    // refused.
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool) override
    {
        const QString s = url.scheme().toLower();
        return s == QLatin1String("http") || s == QLatin1String("https") || s == QLatin1String("about");
    }
};

} // namespace

KatalogOemFiyatSayfasi::KatalogOemFiyatSayfasi(bx::db::Connection &db, dialogs::Dialogs &dialogs,
                                               std::function<QString()> cariKod, QWidget *parent)
    : QWidget(parent), m_db(db), m_dialogs(dialogs), m_cariKod(std::move(cariKod))
{
    setObjectName(QStringLiteral("Oem Fiyatlar"));
    auto *kutu = new QVBoxLayout(this);
    kutu->setContentsMargins(0, 0, 0, 0);
    yigin = new QStackedWidget(this);
    kutu->addWidget(yigin);

    // The local search is one page of the stack and is built right away; the browser page is added
    // when a web address is first asked for.
    m_yerel = new QWidget(yigin);
    auto *yk = new QVBoxLayout(m_yerel);
    auto *ust = new QHBoxLayout;
    auto *etiket = new QLabel(QStringLiteral("Oem No"), m_yerel);
    edtOemNo = new QLineEdit(m_yerel);
    edtOemNo->setAccessibleName(QStringLiteral("Oem No"));
    etiket->setBuddy(edtOemNo);
    btnBul = new QPushButton(QStringLiteral("Bul"), m_yerel);
    ust->addWidget(etiket);
    ust->addWidget(edtOemNo, 1);
    ust->addWidget(btnBul);
    yk->addLayout(ust);
    lstFiyat = new QTreeWidget(m_yerel);
    lstFiyat->setAccessibleName(QStringLiteral("Oem Fiyat Listesi"));
    lstFiyat->setRootIsDecorated(false);
    lstFiyat->setHeaderLabels({QStringLiteral("Oem No"), QStringLiteral("Stok Kodu"), QStringLiteral("Stok Adı"),
                               QStringLiteral("Liste Fiyatı"), QStringLiteral("Net Fiyat")});
    yk->addWidget(lstFiyat, 1);
    yigin->addWidget(m_yerel);

    connect(btnBul, &QPushButton::clicked, this, &KatalogOemFiyatSayfasi::bul);
    connect(edtOemNo, &QLineEdit::returnPressed, this, &KatalogOemFiyatSayfasi::bul);
}

void KatalogOemFiyatSayfasi::bul()
{
    const QString bicim = QStringLiteral(",0.00;-,0.00");
    QList<catalogue::OemFiyat> bulunan;
    try {
        // m_cariKod is called for each search, so the price lookup uses the code valid at that
        // moment. It must hold a function, because calling an empty one throws an exception that
        // neither handler below catches.
        bulunan = catalogue::oemFiyatAra(m_db, edtOemNo->text(), m_cariKod());
    } catch (const bx::db::SearchTextError &e) {
        m_dialogs.uyari(e.message(), int(dialogs::UyariTip::Dikkat));
        return;
    } catch (const bx::db::DbError &e) {
        m_dialogs.uyari(QStringLiteral("Oem fiyatları okunamadı: ") + e.message(), int(dialogs::UyariTip::Dikkat));
        return;
    }
    // Cleared only after the query succeeded. Both error paths return earlier, so the previous
    // results stay on screen beside the message.
    lstFiyat->clear();
    for (const catalogue::OemFiyat &f : bulunan) {
        auto *s = new QTreeWidgetItem(lstFiyat, {f.oemNo, f.stokKodu, f.stokAdi, util::formatFloat(bicim, f.listeFiat),
                                                 util::formatFloat(bicim, f.netFiat)});
        // Columns count from 0 in the order of the header labels, so 3 and 4 are the two prices,
        // aligned right to line up their decimals.
        s->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        s->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void KatalogOemFiyatSayfasi::oemWebSayfasi(const QString &adres)
{
    secim = Secim::Web;
    webAdresi = adres;
    if (!m_tarayici) {
        m_tarayici = new QWebEngineView(yigin);
        // The page carries the navigation rule, so it is set before the first address is loaded.
        // Being a child of the view, it is freed along with it.
        m_tarayici->setPage(new OemWebSayfasi(m_tarayici));
        m_tarayici->setAccessibleName(QStringLiteral("Oem Fiyat Sayfası"));
        yigin->addWidget(m_tarayici);
    }
    yigin->setCurrentWidget(m_tarayici);
    m_tarayici->setUrl(QUrl(adres));
}

void KatalogOemFiyatSayfasi::oemFiyatSayfasi()
{
    // The browser is only hidden behind the local page. It keeps its content, and webAdresi keeps
    // the last address.
    secim = Secim::Yerel;
    yigin->setCurrentWidget(m_yerel);
    edtOemNo->setFocus();
}

} // namespace bx::ui
