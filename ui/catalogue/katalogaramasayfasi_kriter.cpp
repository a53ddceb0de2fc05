/*
 * Builds the search page's criteria row and the legend under its results. Simple boxes write their
 * value straight into the criteria held by m_arama, while a picked vehicle make or main category
 * is handed to the logic through islemYap. The flag m_gosteriliyor blocks those direct writes
 * while the boxes are being filled from the logic, so values flow one way at a time. The panel is
 * built once and its widgets are kept in members, whereas the legend is emptied and refilled from
 * m_ayar on every call. Handlers dereference m_arama when a signal fires, so it has to exist
 * before the boxes are used.
 */
#include "ui/catalogue/katalogaramasayfasi.h"
// The page's construction: the criteria panel and the legend under the results.

#include "accounts/export.h"
#include "signin/appcontext.h"
#include "catalogue/stokbilgi.h"
#include "db/values.h"
#include "messaging/kisayollar.h"
#include "dialogs/dialogs.h"
#include "settings/companysettings.h"
#include "settings/properties.h"
#include "signin/datalistemodul.h"
#include "signin/programuser.h"
#include "ui/catalogue/oemnumaralarisayfasi.h"
#include "ui/common/grid.h"
#include "ui/common/kisayollar.h"
#include "ui/catalogue/katalogpencereler.h"
#include "util/formats.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <QTabWidget>
#include <QVBoxLayout>

namespace bx::ui {

namespace {

// Upper-casing with this locale follows Turkish rules: "i" becomes "İ" and "ı" becomes "I", where
// the locale-independent QString::toUpper would turn both into "I". The object is created on the
// first call and shared afterwards.
const QLocale &turkce()
{
    static const QLocale l(QLocale::Turkish, QLocale::Turkey);
    return l;
}

// Icons of the "Stok Durumu" request entries, by the status each asks for.
const char *const kStokDurumGirdiIkon[] = {nullptr, "1VAR", "2KRT", "3YOL", "4SU", "5YOK", "3ARA", "3MAL"};

// Gives a widget its caption both as object name, for lookups, and as accessible name. Returning
// W* rather than QWidget* lets a new widget be named and assigned to its typed member in one
// expression.
template <class W> W *girdi(W *w, const QString &baslik)
{
    w->setObjectName(baslik);
    w->setAccessibleName(baslik);
    return w;
}

// Only a box made with yazilabilir set has a lineEdit(); for the others that call returns null.
QComboBox *secimKutusu(const QString &baslik, QWidget *parent, bool yazilabilir = false)
{
    auto *c = girdi(new QComboBox(parent), baslik);
    c->setEditable(yazilabilir);
    // Typed suppliers are criteria, not new list entries.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumWidth(140);
    c->setMaxVisibleItems(20);
    return c;
}

} // namespace

// Creates the criteria widgets as children of panel, which owns them, and then connects them.
// Meant for a single call per page: it installs a new layout on panel and overwrites the widget
// members. The connections come last, so filling and resetting boxes during construction reaches
// no handler.
void KatalogAramaSayfasi::kriterPaneliKur(QWidget *panel)
{
    auto *izgara = new QGridLayout(panel);
    izgara->setContentsMargins(0, 0, 0, 0);
    int sutun = 0;
    // Puts a caption in row 0 and its box in row 1 of the current column, then moves on. Because
    // sutun is captured by reference, the order of the calls is the order on screen.
    auto ekle = [&](QLabel *etiket, QWidget *w) {
        izgara->addWidget(etiket, 0, sutun);
        izgara->addWidget(w, 1, sutun);
        ++sutun;
    };
    auto etiket = [panel](const QString &b) { return new QLabel(b, panel); };

    using O = catalogue::ProfilOgesi;
    // Creates a caption and files it under its profile element, so that it can later be found
    // together with its box. Hızlı Arama uses plain etiket and therefore has no entry in
    // m_kriterEtiket.
    auto kayitli = [&](O oge, const QString &b) {
        QLabel *l = etiket(b);
        m_kriterEtiket.insert(int(oge), l);
        return l;
    };
    cmbAracMarka = secimKutusu(QStringLiteral("Araç Marka"), panel);
    ekle(kayitli(O::KriterAracMarka, QStringLiteral("Araç Marka")), cmbAracMarka);
    cmbAracModel = secimKutusu(QStringLiteral("Araç Model"), panel);
    ekle(kayitli(O::KriterAracModel, QStringLiteral("Araç Model")), cmbAracModel);
    cmbStokDurumu = secimKutusu(QStringLiteral("Stok Durumu"), panel);
    // The icon table is matched to the entries by position, so the two must keep the same order
    // and the list must not grow past the table's eight elements. Entry 0 has a null code and gets
    // an empty icon; entry 2 gets the icon for "2KRT".
    for (int i = 0; i < catalogue::stokDurumGirdileri().size(); ++i) {
        const catalogue::KodAciklama &g = catalogue::stokDurumGirdileri().at(i);
        const char *kod = kStokDurumGirdiIkon[i];
        cmbStokDurumu->addItem(kod ? QIcon(catalogue::stokDurumIkon(QLatin1String(kod))) : QIcon(), g.Aciklama, g.Kod);
    }
    // Adding the first item to an empty combo box selects it, so the selection is cleared again to
    // start without a status criterion.
    cmbStokDurumu->setCurrentIndex(-1);
    ekle(kayitli(O::KriterStokDurumu, QStringLiteral("Stok Durumu")), cmbStokDurumu);
    edtHizli = girdi(new QLineEdit(panel), QStringLiteral("Hızlı Arama"));
    edtHizli->setMinimumWidth(220);
    ekle(etiket(QStringLiteral("Hızlı Arama")), edtHizli);
    // This caption is made by hand instead of through kayitli because it also acts as a link, with
    // its own tooltip and cursor; it is still entered in m_kriterEtiket below.
    cmbTedarikci = secimKutusu(QStringLiteral("Tedarikçi"), panel, true);
    lblTedarikci = etiket(QStringLiteral("Tedarikçi"));
    lblTedarikci->setObjectName(QStringLiteral("lblTedarikci"));
    lblTedarikci->setToolTip(QStringLiteral("Tüm Liste için Tıklayınız"));
    lblTedarikci->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal, so mouse events on the caption reach the page through its
    // event filter.
    lblTedarikci->installEventFilter(this);
    m_kriterEtiket.insert(int(O::KriterTedarikci), lblTedarikci);
    ekle(lblTedarikci, cmbTedarikci);
    cmbAnaKategori = secimKutusu(QStringLiteral("Ürün Ana Kategori"), panel);
    ekle(kayitli(O::KriterAnaKategori, QStringLiteral("Ürün Ana Kategori")), cmbAnaKategori);
    cmbAltKategori = secimKutusu(QStringLiteral("Ürün Alt Kategori"), panel);
    ekle(kayitli(O::KriterAltKategori, QStringLiteral("Ürün Alt Kategori")), cmbAltKategori);
    cmbAltGrup2 = secimKutusu(QStringLiteral("Alt Ürün Grubu 2"), panel);
    ekle(kayitli(O::KriterAltGrup2, QStringLiteral("Alt Ürün Grubu 2")), cmbAltGrup2);
    // Part-code and group-code boxes, the spare box and the opportunity button:
    // hidden until an edition profile shows them.
    edtOrjinalKodu = girdi(new QLineEdit(panel), QStringLiteral("Orjinal Kodu"));
    ekle(kayitli(O::KriterOrjinalKodu, QStringLiteral("Orjinal Kodu")), edtOrjinalKodu);
    edtGrupKodu = girdi(new QLineEdit(panel), QStringLiteral("Grup Kodu"));
    ekle(kayitli(O::KriterGrupKodu, QStringLiteral("Grup Kodu")), edtGrupKodu);
    // Runs only after both boxes and captions exist, since the pointers looked up here are
    // dereferenced at once.
    for (O o : {O::KriterOrjinalKodu, O::KriterGrupKodu}) {
        kriterKutusu(o)->hide();
        kriterEtiketi(o)->hide();
    }
    chkKampanya = girdi(new QCheckBox(QStringLiteral("Kampanya"), panel), QStringLiteral("Kampanya"));
    chkYeni = girdi(new QCheckBox(QStringLiteral("Yeni Ürün"), panel), QStringLiteral("Yeni Ürün"));
    // Check boxes carry their own text and need no caption, so two of them share one column, and
    // sutun is advanced by hand.
    izgara->addWidget(chkKampanya, 0, sutun);
    izgara->addWidget(chkYeni, 1, sutun);
    ++sutun;
    chkYedek = girdi(new QCheckBox(QStringLiteral("Yedek"), panel), QStringLiteral("Yedek"));
    chkYedek->hide();
    izgara->addWidget(chkYedek, 0, sutun);
    btnFirsat = girdi(new QPushButton(QStringLiteral("FIRSAT ÜRÜNLERİNİ GETİR"), panel), QStringLiteral("FIRSAT ÜRÜNLERİNİ GETİR"));
    btnFirsat->hide();
    izgara->addWidget(btnFirsat, 1, sutun);
    ++sutun;

    auto dugme = [panel](const QString &b) { return girdi(new QPushButton(b, panel), b); };
    btnBul = dugme(QStringLiteral("Bul"));
    btnTemizle = dugme(QStringLiteral("Temizle"));
    btnTemizle->setToolTip(QStringLiteral("F3"));
    btnOnceki = dugme(QStringLiteral("<"));
    btnOnceki->setToolTip(QStringLiteral("Önceki Aramalar"));
    // The width is derived from the height hint, which keeps the one-character button nearly
    // square: a hint of 24 gives 30 pixels.
    btnOnceki->setFixedWidth(btnOnceki->sizeHint().height() + 6);
    btnGorunum = dugme(QStringLiteral("Katalog Görünüm"));
    // Replaces the object name that dugme took from the caption; the accessible name keeps the
    // caption.
    btnGorunum->setObjectName(QStringLiteral("btnGorunum"));
    btnGorunum->setToolTip(QStringLiteral("Görünüm"));
    // Only the edition profiles that offer the catalogue view show it.
    btnGorunum->hide();
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(btnOnceki);
    dugmeler->addWidget(btnBul);
    dugmeler->addWidget(btnTemizle);
    dugmeler->addWidget(btnGorunum);
    izgara->addLayout(dugmeler, 1, sutun);
    // The empty column after the buttons takes all spare width, keeping the criteria packed to the
    // left. With the present widgets the buttons are in column 12 and the stretch is in column 13.
    izgara->setColumnStretch(sutun + 1, 1);

    // The supplier box is listed twice because an editable combo box hands keyboard focus to its
    // inner line edit, so typed keys arrive there and not at the combo box.
    for (QWidget *w : {static_cast<QWidget *>(cmbAracMarka), static_cast<QWidget *>(cmbAracModel),
                       static_cast<QWidget *>(cmbStokDurumu), static_cast<QWidget *>(edtHizli),
                       static_cast<QWidget *>(cmbTedarikci), static_cast<QWidget *>(cmbTedarikci->lineEdit()),
                       static_cast<QWidget *>(cmbAnaKategori), static_cast<QWidget *>(cmbAltKategori),
                       static_cast<QWidget *>(cmbAltGrup2), static_cast<QWidget *>(chkKampanya),
                       static_cast<QWidget *>(chkYeni)})
        w->installEventFilter(this);

    // textEdited is emitted for user input only, so the setText below does not run this handler
    // again. setText moves the cursor to the end, hence the saved position; without it, typing in
    // the middle of a word would jump after each letter.
    connect(edtHizli, &QLineEdit::textEdited, this, [this](const QString &t) {
        const QString buyuk = turkce().toUpper(t);
        if (buyuk != t) {
            const int imlec = edtHizli->cursorPosition();
            edtHizli->setText(buyuk);
            edtHizli->setCursorPosition(imlec);
        }
    });
    // Read the box itself: the upper-casing above may already have replaced the text this signal carries.
    connect(edtHizli, &QLineEdit::textChanged, this, [this] {
        // m_arama is looked up on each signal instead of being captured, so a replaced logic
        // object is used without reconnecting.
        if (!m_gosteriliyor) m_arama->kriter().Hizli = edtHizli->text();
    });
    // activated fires only when the user picks an entry, not when code changes the selection, so
    // this handler needs no m_gosteriliyor check.
    connect(cmbAracMarka, &QComboBox::activated, this,
            [this] { islemYap([this] { m_arama->aracMarkaDegisti(cmbAracMarka->currentText()); }); });
    // The model is stored as text, not as a row number; clearing the selection gives index -1 and
    // stores an empty string.
    connect(cmbAracModel, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_gosteriliyor) m_arama->kriter().AracModel = i < 0 ? QString() : cmbAracModel->itemText(i);
    });
    connect(cmbStokDurumu, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_gosteriliyor) m_arama->kriter().StokDurumu = i;
    });
    // editTextChanged covers both typed text and a picked entry, so a supplier that is not in the
    // list still becomes a criterion.
    connect(cmbTedarikci, &QComboBox::editTextChanged, this, [this](const QString &t) {
        if (!m_gosteriliyor) m_arama->kriter().Tedarikci = t;
    });
    connect(cmbAnaKategori, &QComboBox::activated, this,
            [this](int i) { islemYap([this, i] { m_arama->anaKategoriDegisti(i); }); });
    // Clearing a combo box emits index -1. Without the check, refilling this list from the logic
    // would overwrite the stored subcategory with -1.
    connect(cmbAltKategori, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_gosteriliyor) m_arama->kriter().AltKategori = i;
    });
    connect(cmbAltGrup2, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_gosteriliyor) m_arama->kriter().AltGrup2 = i;
    });
    connect(chkKampanya, &QCheckBox::toggled, this, [this](bool b) {
        if (!m_gosteriliyor) m_arama->kriter().Kampanya = b;
    });
    connect(chkYeni, &QCheckBox::toggled, this, [this](bool b) {
        if (!m_gosteriliyor) m_arama->kriter().Yeni = b;
    });
    connect(edtOrjinalKodu, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!m_gosteriliyor) m_arama->kriter().OrjinalKodu = t;
    });
    connect(edtGrupKodu, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!m_gosteriliyor) m_arama->kriter().GrupKodu = t;
    });
    connect(chkYedek, &QCheckBox::toggled, this, [this](bool b) {
        if (!m_gosteriliyor) m_arama->kriter().Yedek = b;
    });
    connect(btnFirsat, &QPushButton::clicked, this, [this] { islemYap([this] { m_arama->firsatUrunleri(); }); });
    connect(btnBul, &QPushButton::clicked, this, &KatalogAramaSayfasi::bul);
    connect(btnTemizle, &QPushButton::clicked, this, &KatalogAramaSayfasi::temizle);
    connect(btnOnceki, &QPushButton::clicked, this, [this] { islemYap([this] { m_arama->oncekiArama(); }); });
    connect(btnGorunum, &QPushButton::clicked, this, [this] { islemYap([this] { m_arama->gorunumDegistir(); }); });
}

// Can be called again whenever the settings behind it change, as it starts by removing the old
// entries. It needs lejant to exist already with a QHBoxLayout, because the cast below is
// unchecked.
void KatalogAramaSayfasi::lejantKur()
{
    auto *kutu = static_cast<QHBoxLayout *>(lejant->layout());
    // takeAt hands over ownership of the item but not of its widget, so both are deleted. For the
    // trailing stretch widget() is null, and deleting null does nothing.
    while (QLayoutItem *i = kutu->takeAt(0)) {
        delete i->widget();
        delete i;
    }
    // Inside this method the name hides the file-level girdi template. The icon is scaled to the
    // font height, so it lines up with the text.
    auto girdi = [&](const QString &ikon, const QString &baslik, const QString &ipucu = {}) {
        auto *l = new QLabel(lejant);
        const int h = fontMetrics().height();
        // The text is HTML, so the caption is escaped; one of the captions comes from the
        // settings. It is also substituted last, so a "%1" within it would stay as written.
        l->setText(QStringLiteral("<img src=\"%1\" width=%2 height=%2> %3").arg(ikon).arg(h).arg(baslik.toHtmlEscaped()));
        l->setAccessibleName(baslik);
        l->setToolTip(ipucu);
        kutu->addWidget(l);
        return l;
    };
    girdi(catalogue::stokDurumIkon(QStringLiteral("1VAR")), QStringLiteral("Stok Var"));
    girdi(catalogue::stokDurumIkon(QStringLiteral("2KRT")), QStringLiteral("Kritik Miktar"));
    girdi(catalogue::stokDurumIkon(QStringLiteral("3YOL")), QStringLiteral("Tedarik Sürecinde"));
    girdi(catalogue::stokDurumIkon(QStringLiteral("3ARA")), m_ayar.ArayinizCaption);
    girdi(catalogue::stokDurumIkon(QStringLiteral("4SU")), QStringLiteral("Sipariş İle"));
    girdi(catalogue::stokDurumIkon(QStringLiteral("5YOK")), QStringLiteral("Stok Yok"));
    // With MuadilVarYok set, the two icons tell equivalents in stock from those out of stock.
    // Their captions are identical, and only the tooltip spells out the difference.
    if (m_ayar.MuadilVarYok) {
        girdi(QStringLiteral(":/icons/katalog/muadil_var"), QStringLiteral("Muadili var"),
              QStringLiteral("Muadili var Stokta mevcut"));
        girdi(QStringLiteral(":/icons/katalog/muadil_yok"), QStringLiteral("Muadili var"),
              QStringLiteral("Muadili var Stokta mevcut değil"));
    } else {
        girdi(QStringLiteral(":/icons/katalog/muadil_var"), QStringLiteral("Muadili var"), QStringLiteral("Muadili var"));
    }
    auto *kmp = new QLabel(QStringLiteral("Kampanyalı ürünler"), lejant);
    kmp->setObjectName(QStringLiteral("lejantKampanya"));
    kmp->setAccessibleName(kmp->text());
    // A label does not paint its own background by default; without this the campaign colour set
    // in the palette would not show.
    kmp->setAutoFillBackground(true);
    QPalette p = kmp->palette();
    p.setColor(QPalette::Window, m_ayar.GridKmpColor);
    kmp->setPalette(p);
    kmp->setContentsMargins(6, 1, 6, 1);
    kutu->addWidget(kmp);
    // Keeps the entries to the left. The stretch is a layout item too, so the loop at the top
    // removes it before the next build.
    kutu->addStretch();
}

} // namespace bx::ui
