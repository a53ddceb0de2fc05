/*
 * Builds the basket page and passes what the user does there to the Sepet logic. The logic answers
 * through the ISepetView overrides, of which sepetYuklendi copies rows, totals, view choice and
 * note back into the widgets. Columns are rebuilt by kolonlariKur from settings kept in members,
 * so a later rebuild applies again what earlier setters gave. Actions that may fail run inside
 * guvenli, which catches the exception and reports it. The constructor registers the page as the
 * view and the destructor withdraws it, so the Sepet and the SiparisGonder must outlive the page.
 */
#include "ui/basket/sepetsayfasi.h"

#include "accounts/export.h"
#include "catalogue/katalogayar.h"
#include "db/values.h"
#include "messaging/kisayollar.h"
#include "ui/common/grid.h"
#include "ui/common/kisayollar.h"
#include "ui/basket/frmsiparisekle.h"
#include "util/formats.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace bx::ui {

using namespace bx::basket;

namespace {
// One mask for the five total boxes, so that the amounts share the same two decimals.
const QString kTutar = QStringLiteral(",0.00;-,0.00");
}

// The order matters: widgets first, then columns, then connections, and the page is registered
// with the logic last, when a callback finds complete widgets.
SepetSayfasi::SepetSayfasi(basket::Sepet &sepet, basket::SiparisGonder &gonder, QWidget *parent)
    : QWidget(parent), m_sepet(sepet), m_gonder(gonder)
{
    setObjectName(QStringLiteral("sepetSayfasi"));
    auto *kutu = new QHBoxLayout(this);
    grid = new Grid(this);
    grid->setObjectName(QStringLiteral("grdSepet"));
    grid->setAccessibleName(QStringLiteral("Sepet"));
    kutu->addWidget(grid, 1);

    auto *yan = new QVBoxLayout;
    kutu->addLayout(yan);
    auto *secim = new QGroupBox(this);
    auto *sk = new QVBoxLayout(secim);
    rbKullaniciSepeti = new QRadioButton(QStringLiteral("Kullanıcı Sepeti"), secim);
    rbTumSepet = new QRadioButton(QStringLiteral("Tüm Sepet"), secim);
    rbKullaniciSepeti->setAccessibleName(rbKullaniciSepeti->text());
    rbTumSepet->setAccessibleName(rbTumSepet->text());
    // The starting states are set before the signals are connected, so building the page doesn't
    // write them back to the logic.
    rbTumSepet->setChecked(sepet.tumSepet());
    rbKullaniciSepeti->setChecked(!sepet.tumSepet());
    sk->addWidget(rbKullaniciSepeti);
    sk->addWidget(rbTumSepet);
    yan->addWidget(secim);

    chkTumunuSec = new QCheckBox(sepet.tumunuSecBaslik(), this);
    chkTumunuSec->setAccessibleName(QStringLiteral("Tümünü Seç"));
    chkTumunuSec->setChecked(sepet.tumunuSec());
    yan->addWidget(chkTumunuSec);

    yan->addWidget(new QLabel(QStringLiteral("Notlar"), this));
    memNotlar = new QPlainTextEdit(this);
    memNotlar->setAccessibleName(QStringLiteral("Notlar"));
    memNotlar->setObjectName(QStringLiteral("memNotlar"));
    memNotlar->setMaximumHeight(90);
    yan->addWidget(memNotlar);

    grpAltToplamlar = new QGroupBox(QStringLiteral("Alt Toplamlar"), this);
    auto *form = new QFormLayout(grpAltToplamlar);
    // Makes a read-only total box and its form row; the caption also becomes the object name and
    // the accessible name, so renaming a caption changes how the box is found.
    auto toplam = [&](const QString &baslik) {
        auto *e = new QLineEdit(grpAltToplamlar);
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        e->setAccessibleName(baslik);
        e->setObjectName(baslik);
        form->addRow(baslik, e);
        return e;
    };
    edtBrutTutar = toplam(QStringLiteral("Brüt Tutar"));
    edtIskonto = toplam(QStringLiteral("İskonto"));
    edtAraToplam = toplam(QStringLiteral("Ara Toplam"));
    edtKDV = toplam(QStringLiteral("KDV"));
    edtGenelToplam = toplam(QStringLiteral("Genel Toplam"));
    yan->addWidget(grpAltToplamlar);

    auto *sevkEtiket = new QLabel(QStringLiteral("Sevkiyat Yeri"), this);
    cmbSevkiyatYeri = new QComboBox(this);
    cmbSevkiyatYeri->setAccessibleName(QStringLiteral("Sevkiyat Yeri"));
    // The buddy link is also how setSevkiyatYeriGorunur finds this label; without it the caption
    // would stay behind when the box is hidden.
    sevkEtiket->setBuddy(cmbSevkiyatYeri);
    yan->addWidget(sevkEtiket);
    yan->addWidget(cmbSevkiyatYeri);
    setSevkiyatYeriGorunur(false);

    btnSiparisGonder = new QPushButton(QStringLiteral("Sipariş Gönder"), this);
    btnTumSepetiSil = new QPushButton(QStringLiteral("Tüm Sepeti Sil"), this);
    btnSiparisGonder->setAccessibleName(btnSiparisGonder->text());
    btnTumSepetiSil->setAccessibleName(btnTumSepetiSil->text());
    yan->addWidget(btnSiparisGonder);
    yan->addWidget(btnTumSepetiSil);
    yan->addStretch();

    // Default catalogue settings give the grid columns at once; setKatalogAyar replaces them when
    // the real settings arrive.
    kolonlariKur(m_sepet.listDef(catalogue::KatalogAyar{}));
    grid->setContextMenuHook([this](QMenu &m, int row) { menuKur(m, row); });

    // The two radio buttons exclude each other, so this one signal covers both directions. It
    // fires for changes made in code too, and the comparison drops those that the logic already
    // knows.
    connect(rbTumSepet, &QRadioButton::toggled, this, [this](bool tum) {
        if (tum != m_sepet.tumSepet())
            guvenli([this, tum] { m_sepet.setTumSepet(tum); });
    });
    // Uses clicked rather than toggled, so a setChecked in code doesn't approve rows. The caption
    // is read again afterwards because the logic supplies it.
    connect(chkTumunuSec, &QCheckBox::clicked, this, [this](bool c) {
        guvenli([this, c] { m_sepet.tumunuSecDegisti(c); });
        chkTumunuSec->setText(m_sepet.tumunuSecBaslik());
    });
    connect(memNotlar, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = memNotlar->toPlainText();
        // A note over the limit is cut to its first kNotUzunluk characters. Setting the cut text
        // fires textChanged again, and that inner call stores the note, hence the return. The
        // cursor goes to the end because setPlainText puts it at the start.
        if (t.size() > basket::Sepet::kNotUzunluk) {
            memNotlar->setPlainText(t.left(basket::Sepet::kNotUzunluk));
            memNotlar->moveCursor(QTextCursor::End);
            return;
        }
        m_sepet.setNotlar(t);
    });
    // The index is a position in sevkiyatYerleri(), since sevkiyatYerleriniGoster adds the items
    // in that order.
    connect(cmbSevkiyatYeri, &QComboBox::currentIndexChanged, this, [this](int i) { m_sepet.setSeciliSevkiyatYeri(i); });
    connect(btnSiparisGonder, &QPushButton::clicked, this, &SepetSayfasi::siparisGonder);
    connect(btnTumSepetiSil, &QPushButton::clicked, this, [this] { guvenli([this] { m_sepet.TumSepetiSil(); }); });

    // A tick is only handed to the logic here; onayPost follows when the current cell changes, or
    // in siparisGonder before the order goes.
    connect(grid->model(), &ListModel::checkToggled, this, [this](int row, const QString &, bool onay) {
        m_sepet.onayDegistir(row, onay);
    });
    // The approval is posted when the focus leaves its cell, so the totals follow at once.
    connect(grid->view()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &yeni, const QModelIndex &eski) {
                // An invalid index has row and column -1, so a move to or from no cell posts an
                // open edit as well.
                if (m_sepet.duzenleniyor() && (yeni.column() != eski.column() || yeni.row() != eski.row()))
                    guvenli([this] { m_sepet.onayPost(); });
            });
    // Reloading can move the current row. Without the m_yukleniyor guard that move would overwrite
    // the logic's focus row before sepetYuklendi restores it.
    connect(grid, &Grid::currentRowChanged, this, [this](int row) {
        if (!m_yukleniyor && row >= 0)
            m_sepet.setOdakSatir(row);
    });
    connect(grid->view(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) {
        const int row = grid->currentRow();
        if (row >= 0)
            m_sepet.setOdakSatir(row);
        // The logic gets the field name rather than the column number, which would depend on the
        // column layout.
        const QString alan = i.data(ListModel::FieldRole).toString();
        guvenli([this, alan] { m_sepet.ciftTiklama(alan); });
    });
    connect(grid->view(), &TableView::enterPressed, this, [this] {
        const int row = grid->currentRow();
        // MiktarDegistir takes no row, so the logic's focus row is brought to the grid's row
        // first.
        if (row >= 0)
            m_sepet.setOdakSatir(row);
        guvenli([this] { m_sepet.MiktarDegistir(); });
    });
    using messaging::KisayolId;
    // Three keys share one handler and differ only in the letter passed to the logic. They work
    // while the focus is in this page or its children, which leaves the same keys free elsewhere
    // in the window.
    for (const auto &[id, k] : {std::pair{KisayolId::PlasiyerAcikSepet, QLatin1Char('M')},
                                std::pair{KisayolId::MusteriAcikSepet, QLatin1Char('B')},
                                std::pair{KisayolId::TumPlasiyerAcikSepet, QLatin1Char('N')}}) {
        auto *kisa = new QShortcut(messaging::kisayolTusu(id), this);
        kisa->setContext(Qt::WidgetWithChildrenShortcut);
        connect(kisa, &QShortcut::activated, this, [this, k] { guvenli([this, k] { m_sepet.acikSepetKisayol(k); }); });
    }
    // The order goes with the keyboard too: F9 sends, and Tab leaves the grid.
    auto *gonderTusu = new QShortcut(kisayolTusu(Kisayol::SiparisGonder), this);
    gonderTusu->setContext(Qt::WidgetWithChildrenShortcut);
    // The key goes through the button's click, so it does nothing while the button is disabled.
    connect(gonderTusu, &QShortcut::activated, btnSiparisGonder, &QPushButton::click);
    btnSiparisGonder->setToolTip(kisayolTusu(Kisayol::SiparisGonder).toString(QKeySequence::PortableText));
    grid->view()->setTabKeyNavigation(false);
    m_sepet.setView(this);
}

SepetSayfasi::~SepetSayfasi()
{
    // The children outlive this part of the object: their signals must not reach it any more.
    m_sepet.setView(nullptr);
    // The grid holds a pointer to m_liste, a member that is destroyed before the child widgets
    // are.
    grid->setList(nullptr);
    grid->view()->selectionModel()->disconnect(this);
    grid->view()->disconnect(this);
    grid->model()->disconnect(this);
    grid->disconnect(this);
    for (QObject *o : {static_cast<QObject *>(rbTumSepet), static_cast<QObject *>(memNotlar),
                       static_cast<QObject *>(cmbSevkiyatYeri), static_cast<QObject *>(chkTumunuSec)})
        o->disconnect(this);
}

// Runs an operation and stops a std::exception from leaving a Qt slot; other exception types pass
// through. The caller carries on after a failure, so steps placed behind a guvenli call still run.
void SepetSayfasi::guvenli(const std::function<void()> &is)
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

// Takes the list by value because the setters pass m_liste itself, which is assigned to below.
void SepetSayfasi::kolonlariKur(dialogs::ListDef liste)
{
    // The loaded rows move over to the new columns, so a change of settings needs no reload of the
    // basket.
    liste.rows = m_liste.rows;
    // The grid lets go of the old columns before they are replaced.
    grid->setList(nullptr);
    m_liste = std::move(liste);
    // Entry i names column ORAN(i+1): the second caption, i = 1, goes to ORAN2. An empty caption
    // keeps the one already there, and a missing column or a short list is skipped.
    for (int i = 0; i < 7 && i < m_iskonto.size(); ++i) {
        const int c = m_liste.indexOf(QStringLiteral("ORAN%1").arg(i + 1));
        if (c >= 0 && !m_iskonto[i].isEmpty())
            m_liste.columns[c].caption = m_iskonto[i];
    }
    const int onay = m_liste.indexOf(QStringLiteral("sp_onay"));
    if (onay >= 0) {
        m_liste.columns[onay].checkBox = true;
        m_liste.columns[onay].editable = true;
    }
    // The flags first, then the rights: a right withheld hides whatever a flag shows.
    if (m_bayrak)
        catalogue::kolonBayraklariniUygula(m_liste, *m_bayrak, bx::basket::sepetListesiHaritasi(), m_katalog);
    bx::basket::sepetKolonYetkileri(m_liste, m_yetki, m_ozelFiyat);
    if (m_kolonDuzeltici) m_kolonDuzeltici(m_liste);
    // The grid keeps the address of m_liste, so it gets the list only when the columns are
    // finished.
    grid->setList(&m_liste);
    if (m_sepet.excelAktarGorunur())
        grid->setExportHandler([this](const dialogs::ListDef &l) {
            guvenli([this, &l] { accounts::SaveToExcel(l, m_sepet.dialogs()); });
        });
}

// The function is stored before the rebuild because kolonlariKur reads it from the member; the
// other setters follow the same order.
void SepetSayfasi::setKolonDuzeltici(std::function<void(dialogs::ListDef &)> f)
{
    m_kolonDuzeltici = std::move(f);
    kolonlariKur(m_liste);
}

void SepetSayfasi::setKolonYetkileri(const catalogue::KolonYetkileri &y, bool ozelFiyat)
{
    m_yetki = y;
    m_ozelFiyat = ozelFiyat;
    kolonlariKur(m_liste);
}

// Until the first call m_bayrak is empty and kolonlariKur leaves the flag step out.
void SepetSayfasi::setKolonBayraklari(const catalogue::KolonBayraklari &b)
{
    m_bayrak = b;
    kolonlariKur(m_liste);
}

void SepetSayfasi::setKatalogAyar(const catalogue::KatalogAyar &katalog)
{
    m_katalog = katalog;
    // Columns of the design again; the flags and rights kept are applied over them.
    kolonlariKur(m_sepet.listDef(katalog));
}

void SepetSayfasi::setIskontoBasliklari(const QStringList &yedi)
{
    m_iskonto = yedi;
    kolonlariKur(m_liste);
}

void SepetSayfasi::setSevkiyatYeriGorunur(bool gorunur)
{
    cmbSevkiyatYeri->setVisible(gorunur);
    for (QLabel *l : findChildren<QLabel *>())
        if (l->buddy() == cmbSevkiyatYeri)
            l->setVisible(gorunur);
}

void SepetSayfasi::sevkiyatYerleriniGoster()
{
    // Clearing and filling the box would report index changes, and the handler would overwrite the
    // stored choice before it is read back below.
    QSignalBlocker blok(cmbSevkiyatYeri);
    cmbSevkiyatYeri->clear();
    for (const basket::SevkiyatYeri &y : m_sepet.sevkiyatYerleri())
        cmbSevkiyatYeri->addItem(y.baslik, y.deger);
    cmbSevkiyatYeri->setCurrentIndex(m_sepet.seciliSevkiyatYeri());
}

void SepetSayfasi::sayfaAcildi()
{
    guvenli([this] { m_sepet.actSepetOpen(); });
}

void SepetSayfasi::sepetYuklendi()
{
    m_yukleniyor = true;
    m_liste.rows = m_sepet.rows();
    grid->reload();
    // Keeps the focus row inside the new list: with 4 rows left and a stored focus row of 4, row 3
    // becomes current. An empty basket is skipped, as the upper bound would be -1.
    if (m_sepet.satirSayisi() > 0)
        grid->setCurrentRow(qBound(0, m_sepet.odakSatir(), m_sepet.satirSayisi() - 1));
    m_yukleniyor = false;
    const basket::SepetToplamlari &t = m_sepet.toplamlar();
    edtBrutTutar->setText(util::formatFloat(kTutar, t.BrutTutar));
    edtIskonto->setText(util::formatFloat(kTutar, t.Iskonto));
    edtAraToplam->setText(util::formatFloat(kTutar, t.AraToplam));
    edtKDV->setText(util::formatFloat(kTutar, t.KDV));
    edtGenelToplam->setText(util::formatFloat(kTutar, t.GenelToplam));
    {
        // Both buttons are blocked because checking one unchecks the other, and neither change is
        // a choice of the user.
        QSignalBlocker b1(rbTumSepet), b2(rbKullaniciSepeti);
        rbTumSepet->setChecked(m_sepet.tumSepet());
        rbKullaniciSepeti->setChecked(!m_sepet.tumSepet());
    }
    // Equal text is left alone: setPlainText would throw the cursor to the start while the user
    // types.
    if (memNotlar->toPlainText() != m_sepet.notlar()) {
        QSignalBlocker b(memNotlar);
        memNotlar->setPlainText(m_sepet.notlar());
    }
}

// Runs the editor as a modal window; editor must stay alive until exec returns. Picture requests
// from that window leave through this page's own signal.
void SepetSayfasi::siparisEkleGoster(basket::SiparisEkle &editor)
{
    TfrmSiparisEkle frm(editor, window());
    connect(&frm, &TfrmSiparisEkle::resimIstendi, this, &SepetSayfasi::resimIstendi);
    frm.exec();
}

void SepetSayfasi::muadilGoster(const QString &muadilKod) { emit muadilIstendi(muadilKod); }

void SepetSayfasi::resimGoster(const QString &stokKodu, const QString &stokAdi)
{
    emit resimIstendi(stokKodu, stokAdi);
}

bool SepetSayfasi::sayfaAcik() const
{
    // The page sits in the main window's work area; it is open when it is the one shown there.
    const auto *alan = qobject_cast<const QStackedWidget *>(parentWidget());
    return alan && alan->currentWidget() == this;
}

// The menu's actions take no row, so the row under the mouse becomes the focus row first; a
// negative row leaves the focus row as it was.
void SepetSayfasi::menuKur(QMenu &menu, int row)
{
    if (row >= 0)
        m_sepet.setOdakSatir(row);
    QAction *sil = menu.addAction(QStringLiteral("Satır Sil"));
    connect(sil, &QAction::triggered, this, [this] { guvenli([this] { m_sepet.SatirSil(); }); });
    QAction *miktar = menu.addAction(QStringLiteral("Miktar Değiştir"));
    connect(miktar, &QAction::triggered, this, [this] { guvenli([this] { m_sepet.MiktarDegistir(); }); });
    QAction *kopyala = menu.addAction(QStringLiteral("Stok Kodu Kopyala"));
    kopyala->setShortcut(kisayolTusu(Kisayol::Kopyala));
    connect(kopyala, &QAction::triggered, this, [this] {
        const QModelIndex i = grid->view()->currentIndex();
        m_sepet.hucreKopyala(i.data(ListModel::FieldRole).toString());
    });
}

void SepetSayfasi::siparisGonder()
{
    // A click on the button doesn't change the grid's current cell, so a fresh tick may still be
    // unposted and would miss the order.
    if (m_sepet.duzenleniyor())
        guvenli([this] { m_sepet.onayPost(); });
    // Reset first, so that an exception in actHemenSiparis leaves Durdu for sonGonderim and not
    // the result of an earlier order.
    m_sonuc = basket::SiparisGonder::Sonuc::Durdu;
    guvenli([this] { m_sonuc = m_gonder.actHemenSiparis(); });
    {
        // Sending may change the note, so the box follows the logic; the blocker keeps this from
        // being stored as typing.
        QSignalBlocker b(memNotlar);
        memNotlar->setPlainText(m_sepet.notlar());
    }
}

} // namespace bx::ui
