/*
 * Three upkeep windows that hold the widgets and leave the rules to a logic object which each
 * window owns. A button or the Return key hands the typed text or the chosen rows to that object
 * inside guvenli, and the grid is then bound again to the list the object keeps. The two dialogs
 * are filled by yukle, which the caller runs after construction, while the word window loads
 * itself when first shown. Grids hold a plain pointer into the logic's lists, so the logic is made
 * before the binding and the destructors unbind before it goes.
 */
#include "ui/catalogue/katalogbakimekranlari.h"

#include "accounts/export.h"
#include "signin/appcontext.h"
#include "signin/datalistemodul.h"
#include "ui/common/grid.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

namespace bx::ui {

namespace {

// A handled error counts as finished here, so the code after a guarded call runs even when the
// call failed. Callers that need the outcome start a flag at false and set it inside the job. With
// no handler the same exception travels on to the caller.
void calistir(const HataIsleyici &hata, const std::function<void()> &is)
{
    try {
        is();
    } catch (const std::exception &e) {
        if (!hata) throw;
        hata(e);
    }
}

// Inside a dialog Qt makes push buttons auto-default, and Return in a line edit would then press
// one of them. It is turned off because the edits connect returnPressed to their own action.
QPushButton *dugme(const QString &metin, QWidget *parent)
{
    auto *b = new QPushButton(metin, parent);
    b->setAccessibleName(metin);
    b->setAutoDefault(false);
    return b;
}

// Typed letters become upper case the Turkish way, the cursor where it was.
void buyukHarf(QLineEdit *e)
{
    // textEdited comes from typing and not from setText, so the replacement below does not call
    // this lambda again. It does emit textChanged.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        const QString u = QLocale(QLocale::Turkish).toUpper(t);
        if (u == t) return;
        // setText puts the cursor at the end. With b typed in the middle of AC the text is AbC and
        // the cursor is at 2; without restoring it, the next letter would land after the C.
        const int imlec = e->cursorPosition();
        e->setText(u);
        e->setCursorPosition(imlec);
    });
}

} // namespace

// ---------------------------------------------------------------- equivalents

MuadilTanimlamaEkrani::MuadilTanimlamaEkrani(signin::AppContext &ctx, QWidget *parent) : QDialog(parent), m_ctx(ctx)
{
    setWindowTitle(QStringLiteral("Muadil Stok Tanımlama"));
    setObjectName(QStringLiteral("MuadilTanimlamaEkrani"));
    resize(1100, 640);
    // The logic has to exist before the grid is given the address of its list below. Both ctx.data
    // and ctx.dialogs are dereferenced here, so they must be set before the window is built.
    m_tanim = std::make_unique<catalogue::MuadilTanimlama>(ctx.data->dbSirket, *ctx.dialogs);

    auto *kutu = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    edtHizliArama = new QLineEdit(this);
    edtHizliArama->setAccessibleName(QStringLiteral("Hızlı Arama"));
    buyukHarf(edtHizliArama);
    cmbMarka = new QComboBox(this);
    cmbMarka->setAccessibleName(QStringLiteral("Marka"));
    cmbMarka->setMinimumWidth(160);
    edtMuadilId = new QLineEdit(this);
    edtMuadilId->setAccessibleName(QStringLiteral("Muadil id"));
    edtMuadilId->setMaximumWidth(90);
    btnBul = dugme(QStringLiteral("Bul"), this);
    ust->addWidget(new QLabel(QStringLiteral("Hızlı Arama"), this));
    ust->addWidget(edtHizliArama, 1);
    ust->addWidget(new QLabel(QStringLiteral("Marka"), this));
    ust->addWidget(cmbMarka);
    ust->addWidget(new QLabel(QStringLiteral("Muadil id"), this));
    ust->addWidget(edtMuadilId);
    ust->addWidget(btnBul);
    kutu->addLayout(ust);

    grid = new Grid(this);
    grid->setList(&m_tanim->liste());
    grid->view()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    kutu->addWidget(grid, 1);

    auto *alt = new QHBoxLayout;
    btnMuadilYap = dugme(QStringLiteral("Seçilenleri Muadil yap"), this);
    btnMuadildenCikar = dugme(QStringLiteral("Seçilenleri Muadilden Çıkar"), this);
    btnExcel = dugme(QStringLiteral("Excel'e Aktar"), this);
    btnKapat = dugme(QStringLiteral("Kapat"), this);
    for (QPushButton *b : {btnMuadilYap, btnMuadildenCikar, btnExcel}) alt->addWidget(b);
    alt->addStretch();
    alt->addWidget(btnKapat);
    kutu->addLayout(alt);

    connect(btnBul, &QPushButton::clicked, this, &MuadilTanimlamaEkrani::bul);
    connect(edtHizliArama, &QLineEdit::returnPressed, this, &MuadilTanimlamaEkrani::bul);
    connect(edtMuadilId, &QLineEdit::returnPressed, this, &MuadilTanimlamaEkrani::bul);
    connect(btnMuadilYap, &QPushButton::clicked, this, &MuadilTanimlamaEkrani::muadilYap);
    connect(btnMuadildenCikar, &QPushButton::clicked, this, &MuadilTanimlamaEkrani::muadildenCikar);
    // The whole list is exported, whatever rows are selected. The context is kept by reference for
    // this button and so has to outlive the window.
    connect(btnExcel, &QPushButton::clicked, this,
            [this] { guvenli([this] { accounts::SaveToExcel(m_tanim->liste(), *m_ctx.dialogs); }); });
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::accept);
}

// m_tanim is destroyed right after this body, but the grid is a child widget and lives until the
// base class destructor. Unbinding keeps it from pointing at a list that is gone in between.
MuadilTanimlamaEkrani::~MuadilTanimlamaEkrani() { grid->setList(nullptr); }

void MuadilTanimlamaEkrani::yukle()
{
    guvenli([this] { m_tanim->goster(); });
    // Filling the emptied box makes the first brand current, so loading again drops the user's
    // choice. After a handled failure the box takes whatever brands the logic holds.
    cmbMarka->clear();
    cmbMarka->addItems(m_tanim->markalar);
    grid->setList(&m_tanim->liste());
}

void MuadilTanimlamaEkrani::bul()
{
    // The logic searches by its own fields, so the three filters are copied before the call. The
    // id alone is trimmed; the search text and the brand go over as they stand.
    m_tanim->hizliArama = edtHizliArama->text();
    m_tanim->marka = cmbMarka->currentText();
    m_tanim->muadilId = edtMuadilId->text().trimmed();
    guvenli([this] { m_tanim->bul(); });
    grid->setList(&m_tanim->liste());
}

QList<int> MuadilTanimlamaEkrani::secilenler() const
{
    QList<int> out;
    // The selection counts rows as the view shows them, whereas the logic works on rows of its
    // list, hence the pass through sourceRow. selectedRows reports a row when all its columns are
    // selected.
    for (const QModelIndex &i : grid->view()->selectionModel()->selectedRows()) out << grid->model()->sourceRow(i.row());
    // Selection order follows the clicks, so rows picked as 5, 2, 9 are handed on as 2, 5, 9.
    std::sort(out.begin(), out.end());
    // With nothing selected the current row stands in. If there is no current row either, the
    // result is empty and goes to the logic like that.
    if (out.isEmpty() && grid->currentRow() >= 0) out << grid->currentRow();
    return out;
}

void MuadilTanimlamaEkrani::muadilYap()
{
    // The rows are read before the call and captured by value, because they are positions in the
    // list as it is now and the call may change that list.
    const QList<int> s = secilenler();
    guvenli([this, s] { m_tanim->muadilYap(s); });
    grid->setList(&m_tanim->liste());
}

void MuadilTanimlamaEkrani::muadildenCikar()
{
    const QList<int> s = secilenler();
    guvenli([this, s] { m_tanim->muadildenCikar(s); });
    grid->setList(&m_tanim->liste());
}

// hataYakala is read at each call, so a handler assigned after construction still takes effect.
void MuadilTanimlamaEkrani::guvenli(const std::function<void()> &is) { calistir(hataYakala, is); }

// ---------------------------------------------------------------- complementary groups

TamamlayiciTanimlamaEkrani::TamamlayiciTanimlamaEkrani(signin::AppContext &ctx, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Tamamlayıcı Grup Stok Tanımlama"));
    setObjectName(QStringLiteral("TamamlayiciTanimlamaEkrani"));
    resize(1000, 600);
    m_tanim = std::make_unique<catalogue::TamamlayiciTanimlama>(ctx.data->dbSirket, *ctx.dialogs);

    auto *kutu = new QVBoxLayout(this);
    auto *bolme = new QSplitter(this);
    kutu->addWidget(bolme, 1);

    // Both halves of the window have the same shape, so one lambda builds them and writes the new
    // widgets into the members through the pointer references. The four button arguments share a
    // type, and a swapped pair would compile and exchange their roles.
    auto liste = [](QSplitter *b, const QString &baslik, Grid *&g, QLineEdit *&e, QPushButton *&ara, QPushButton *&yeni,
                        QPushButton *&kaydet, QPushButton *&sil) {
        auto *grup = new QGroupBox(baslik, b);
        auto *l = new QVBoxLayout(grup);
        g = new Grid(grup);
        l->addWidget(g, 1);
        auto *satir = new QHBoxLayout;
        e = new QLineEdit(grup);
        e->setAccessibleName(baslik);
        ara = dugme(QStringLiteral("..."), grup);
        ara->setMaximumWidth(32);
        yeni = dugme(QStringLiteral("Yeni"), grup);
        kaydet = dugme(QStringLiteral("Kaydet"), grup);
        sil = dugme(QStringLiteral("Sil"), grup);
        satir->addWidget(e, 1);
        for (QPushButton *d : {yeni, kaydet, sil}) d->setMaximumWidth(72);
        for (QPushButton *d : {ara, yeni, kaydet, sil}) satir->addWidget(d);
        l->addLayout(satir);
    };
    liste(bolme, QStringLiteral("Tamamlayıcı Ürün Grubu"), grdGruplar, edtGrupAdi, btnGrupAra, btnYeniGrup, btnGrupKaydet,
          btnGrupSil);
    liste(bolme, QStringLiteral("Tamamlayıcı Ürün Stokları"), grdUyeler, edtStokKodu, btnStokAra, btnYeniUye, btnUyeKaydet, btnUyeSil);
    // The lambda gave both delete buttons the same accessible name and named the stock box after
    // its group title. These lines tell them apart.
    btnGrupSil->setAccessibleName(QStringLiteral("Grup Sil"));
    btnUyeSil->setAccessibleName(QStringLiteral("Stok Sil"));
    edtStokKodu->setAccessibleName(QStringLiteral("Stok Kodu"));
    bolme->setSizes({400, 600});
    grdGruplar->setList(&m_tanim->gruplar());
    grdUyeler->setList(&m_tanim->uyeler());

    auto *alt = new QHBoxLayout;
    btnKapat = dugme(QStringLiteral("Kapat"), this);
    alt->addStretch();
    alt->addWidget(btnKapat);
    kutu->addLayout(alt);

    // A row that already has the logic's focus is skipped, so the members are not read again and a
    // name being typed is not overwritten.
    connect(grdGruplar, &Grid::currentRowChanged, this, [this](int satir) {
        if (satir < 0 || satir == m_tanim->odakGrup()) return;
        // The group is chosen in the logic first, since uyeleriGoster then reads the member list
        // from there. Clearing m_yeniGrup makes the next save change this row instead of adding a
        // group.
        guvenli([this, satir] { m_tanim->grupSec(satir); });
        m_yeniGrup = false;
        edtGrupAdi->setText(grdGruplar->currentValue(QStringLiteral("aciklama")).toString());
        uyeleriGoster();
    });
    connect(grdUyeler, &Grid::currentRowChanged, this, [this](int satir) {
        if (satir < 0) return;
        m_yeniUye = false;
        edtStokKodu->setText(grdUyeler->currentValue(QStringLiteral("stok_kodu")).toString());
    });
    connect(btnYeniGrup, &QPushButton::clicked, this, &TamamlayiciTanimlamaEkrani::yeniGrup);
    connect(btnGrupKaydet, &QPushButton::clicked, this, &TamamlayiciTanimlamaEkrani::grupKaydet);
    connect(edtGrupAdi, &QLineEdit::returnPressed, this, &TamamlayiciTanimlamaEkrani::grupKaydet);
    connect(btnGrupSil, &QPushButton::clicked, this, &TamamlayiciTanimlamaEkrani::grupSil);
    connect(btnGrupAra, &QPushButton::clicked, this, [this] {
        guvenli([this] { m_tanim->grupAra(); });
        gruplariGoster();
    });
    connect(btnYeniUye, &QPushButton::clicked, this, &TamamlayiciTanimlamaEkrani::yeniUye);
    connect(btnUyeKaydet, &QPushButton::clicked, this, &TamamlayiciTanimlamaEkrani::uyeKaydet);
    connect(edtStokKodu, &QLineEdit::returnPressed, this, &TamamlayiciTanimlamaEkrani::uyeKaydet);
    connect(btnUyeSil, &QPushButton::clicked, this, &TamamlayiciTanimlamaEkrani::uyeSil);
    // Picking a stock just fills the box; m_yeniUye decides at saving time whether it becomes a
    // new member or replaces the current one. If the search fails or gives nothing, the typed code
    // stays.
    connect(btnStokAra, &QPushButton::clicked, this, [this] {
        QString kod;
        guvenli([this, &kod] { kod = m_tanim->uyeStokAra(); });
        if (!kod.isEmpty()) edtStokKodu->setText(kod);
    });
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::accept);
}

TamamlayiciTanimlamaEkrani::~TamamlayiciTanimlamaEkrani()
{
    // Both lists belong to m_tanim, which is destroyed before the child grids.
    grdGruplar->setList(nullptr);
    grdUyeler->setList(nullptr);
}

void TamamlayiciTanimlamaEkrani::yukle()
{
    guvenli([this] { m_tanim->goster(); });
    gruplariGoster();
}

void TamamlayiciTanimlamaEkrani::gruplariGoster()
{
    // Binding and moving the row would emit currentRowChanged and run the selection handler
    // halfway through. With the signal blocked, the name box and the members have to be filled by
    // hand below.
    QSignalBlocker b(grdGruplar);
    grdGruplar->setList(&m_tanim->gruplar());
    if (m_tanim->odakGrup() >= 0) grdGruplar->setCurrentRow(m_tanim->odakGrup());
    // With no group at all the window starts in new mode, so a typed name can be saved without
    // pressing the new button first.
    m_yeniGrup = m_tanim->grupSayisi() == 0;
    edtGrupAdi->setText(m_yeniGrup ? QString() : grdGruplar->currentValue(QStringLiteral("aciklama")).toString());
    uyeleriGoster();
}

void TamamlayiciTanimlamaEkrani::uyeleriGoster()
{
    QSignalBlocker b(grdUyeler);
    grdUyeler->setList(&m_tanim->uyeler());
    // The first member becomes current after each refill, so saving the member in row 3 leaves row
    // 0 current. An empty list switches to new mode, as for groups.
    m_yeniUye = m_tanim->uyeSayisi() == 0;
    if (!m_yeniUye) grdUyeler->setCurrentRow(0);
    edtStokKodu->setText(m_yeniUye ? QString() : grdUyeler->currentValue(QStringLiteral("stok_kodu")).toString());
}

void TamamlayiciTanimlamaEkrani::yeniGrup()
{
    // Only the window changes here. The logic keeps its focused group, and the member list stays
    // on screen until a save succeeds.
    m_yeniGrup = true;
    edtGrupAdi->clear();
    edtGrupAdi->setFocus();
}

void TamamlayiciTanimlamaEkrani::grupKaydet()
{
    // Row -1 asks the logic for a new group. With group 2 focused, a save passes 2, and after the
    // new button it passes -1.
    const int satir = m_yeniGrup ? -1 : m_tanim->odakGrup();
    // The flag stays false when the logic refuses or throws, so the typed name and the new mode
    // survive for another try.
    bool kaydedildi = false;
    guvenli([&] { kaydedildi = m_tanim->grupKaydet(satir, edtGrupAdi->text().trimmed()); });
    if (kaydedildi) gruplariGoster();
}

void TamamlayiciTanimlamaEkrani::grupSil()
{
    if (m_tanim->odakGrup() < 0) return;
    guvenli([this] { m_tanim->grupSil(m_tanim->odakGrup()); });
    gruplariGoster();
}

void TamamlayiciTanimlamaEkrani::yeniUye()
{
    bool olur = false;
    guvenli([&] { olur = m_tanim->uyeEklenebilir(); });
    if (!olur) return;
    m_yeniUye = true;
    edtStokKodu->clear();
    edtStokKodu->setFocus();
}

void TamamlayiciTanimlamaEkrani::uyeKaydet()
{
    // A member outside a saved group is refused with the logic's message.
    if (m_yeniUye) {
        // Asked here as well as in yeniUye, because uyeleriGoster turns new mode on by itself for
        // an empty member list.
        bool olur = false;
        guvenli([&] { olur = m_tanim->uyeEklenebilir(); });
        if (!olur) return;
    }
    const int satir = m_yeniUye ? -1 : grdUyeler->currentRow();
    bool kaydedildi = false;
    guvenli([&] { kaydedildi = m_tanim->uyeKaydet(satir, edtStokKodu->text().trimmed()); });
    if (kaydedildi) uyeleriGoster();
}

void TamamlayiciTanimlamaEkrani::uyeSil()
{
    const int satir = grdUyeler->currentRow();
    // In new mode the box holds a member not yet saved while the grid may still have another row
    // current, so deleting is ignored.
    if (satir < 0 || m_yeniUye) return;
    guvenli([this, satir] { m_tanim->uyeSil(satir); });
    uyeleriGoster();
}

void TamamlayiciTanimlamaEkrani::guvenli(const std::function<void()> &is) { calistir(hataYakala, is); }

// ---------------------------------------------------------------- word substitutions

RobotKelimeEkrani::RobotKelimeEkrani(signin::AppContext &ctx, QWidget *parent) : TBaseForm(parent)
{
    setWindowTitle(QStringLiteral("Robot Kelime Kayıtları"));
    setObjectName(QStringLiteral("RobotKelimeEkrani"));
    resize(640, 520);
    // The window passes itself as the view. The view methods use the edits and the grid made
    // further down, so the logic must not call them from its own constructor.
    m_kayit = std::make_unique<catalogue::RobotKelime>(ctx.data->dbSirket, *ctx.dialogs, *this);

    auto *kutu = new QVBoxLayout(body());
    auto *form = new QFormLayout;
    edtDogru = new QLineEdit(body());
    edtDogru->setAccessibleName(QStringLiteral("Doğru Kelime"));
    edtYanlis = new QLineEdit(body());
    edtYanlis->setAccessibleName(QStringLiteral("Yanlış Kelimeler"));
    for (QLineEdit *e : {edtDogru, edtYanlis}) buyukHarf(e);
    form->addRow(QStringLiteral("Doğru Kelime"), edtDogru);
    form->addRow(QStringLiteral("Yanlış Kelimeler"), edtYanlis);
    kutu->addLayout(form);
    grid = new Grid(body());
    grid->setList(&m_kayit->liste());
    kutu->addWidget(grid, 1);

    connect(edtDogru, &QLineEdit::textChanged, this, [this](const QString &t) { m_kayit->setDogruKelime(t); });
    // The upper-casing was connected first and has already replaced the text when this runs. The
    // box is therefore read again, since the signal's argument still holds the letters as typed.
    connect(edtYanlis, &QLineEdit::textEdited, this, [this] { m_kayit->setYanlisKelimeler(edtYanlis->text()); });
    connect(grid, &Grid::rowChosen, this, [this](int satir) { guvenli([this, satir] { m_kayit->ciftTiklama(satir); }); });
    setRecord(m_kayit.get());
}

RobotKelimeEkrani::~RobotKelimeEkrani()
{
    // The base form outlives m_kayit during destruction, so it has to let go of the record here,
    // and the grid of the list.
    setRecord(nullptr);
    grid->setList(nullptr);
}

void RobotKelimeEkrani::showEvent(QShowEvent *e)
{
    TBaseForm::showEvent(e);
    // A show event also comes when a hidden or minimised window returns. The flag is set before
    // loading, so a failed load is not repeated by the next show.
    if (m_gosterildi) return;
    m_gosterildi = true;
    guvenli([this] { m_kayit->goster(); });
    edtDogru->setFocus();
}

bool RobotKelimeEkrani::eventFilter(QObject *o, QEvent *e)
{
    // Leaving "Doğru Kelime" looks the word up.
    if (o == edtDogru && m_kayit && e->type() == QEvent::FocusOut) guvenli([this] { m_kayit->dogruKelimeBirakildi(); });
    // The event is passed on after the lookup, so the edit still handles losing the focus itself.
    return TBaseForm::eventFilter(o, e);
}

void RobotKelimeEkrani::alanlariGoster()
{
    // Without the blockers, text coming from the record would be sent straight back to it through
    // textChanged. Equal text is skipped because setText would move the cursor to the end.
    QSignalBlocker a(edtDogru), b(edtYanlis);
    if (edtDogru->text() != m_kayit->dogruKelime()) edtDogru->setText(m_kayit->dogruKelime());
    if (edtYanlis->text() != m_kayit->yanlisKelimeler()) edtYanlis->setText(m_kayit->yanlisKelimeler());
}

void RobotKelimeEkrani::dogruKelimeyeOdaklan() { edtDogru->setFocus(); }

void RobotKelimeEkrani::listeYenilendi() { grid->setList(&m_kayit->liste()); }

void RobotKelimeEkrani::guvenli(const std::function<void()> &is) { calistir(hataYakala, is); }

} // namespace bx::ui
