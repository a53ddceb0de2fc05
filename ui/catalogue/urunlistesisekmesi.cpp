/*
 * Presents one product list as a tab: the boxes above the grid depend on the list's kind, and
 * getir() copies them into the UrunListesi logic, runs it and gives the result to the grid. Enter
 * and double clicks go to the logic, which answers through the view methods sepeteEkle() and
 * resimGoster(). The picture window can in turn walk the rows through the tab's private
 * ISonucListesi side. Logic calls started by the user run in guvenli(), which passes errors to
 * hataYakala.
 */
#include "ui/catalogue/urunlistesisekmesi.h"

#include "accounts/export.h"
#include "dialogs/dialogs.h"
#include "settings/properties.h"
#include "signin/appcontext.h"
#include "signin/datalistemodul.h"
#include "signin/programuser.h"
#include "ui/catalogue/katalogpencereler.h"
#include "ui/common/grid.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace bx::ui {

using catalogue::UrunListesiTuru;

UrunListesiSekmesi::UrunListesiSekmesi(UrunListesiTuru tur, signin::AppContext &ctx, std::function<bool()> girisYapildi,
                                       QWidget *parent)
    : QWidget(parent), m_ctx(ctx)
{
    // The logic receives this tab as its view while the tab is still being built, before the boxes
    // and the grid exist. Missing properties count as the vehicle setting being off; getir() reads
    // it again.
    m_liste = std::make_unique<catalogue::UrunListesi>(tur, ctx.data->dbSirket, *ctx.user, *ctx.dialogs, *this,
                                                       ctx.properties && ctx.properties->AracMarka(), std::move(girisYapildi));
    setObjectName(m_liste->liste().name);
    setAccessibleName(m_liste->liste().name);

    auto *kutu = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    kutu->addLayout(ust);
    // Other kinds, such as KritikStok, get no input box. Their pointers stay null, and getir()
    // tests them before reading.
    if (tur == UrunListesiTuru::BugunGiren) {
        edtIlk = new QDateEdit(m_liste->ilk, this);
        edtSon = new QDateEdit(m_liste->son, this);
        for (QDateEdit *e : {edtIlk, edtSon}) {
            e->setCalendarPopup(true);
            e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        }
        edtIlk->setAccessibleName(QStringLiteral("Başlangıç Tarihi"));
        edtSon->setAccessibleName(QStringLiteral("Bitiş Tarihi"));
        ust->addWidget(new QLabel(QStringLiteral("Tarih"), this));
        ust->addWidget(edtIlk);
        ust->addWidget(new QLabel(QStringLiteral("-"), this));
        ust->addWidget(edtSon);
    } else if (tur == UrunListesiTuru::FiyatiDegisen || tur == UrunListesiTuru::HareketsizStok) {
        edtGun = new QSpinBox(this);
        // The range comes before the value because a spin box clamps to its current range: with
        // the default maximum of 99, a day count of 120 would become 99.
        edtGun->setRange(0, 9999);
        edtGun->setValue(m_liste->gun);
        edtGun->setAccessibleName(QStringLiteral("Gün"));
        ust->addWidget(new QLabel(QStringLiteral("Gün"), this));
        ust->addWidget(edtGun);
    }
    btnGetir = new QPushButton(tur == UrunListesiTuru::KritikStok ? QStringLiteral("Yenile") : QStringLiteral("Getir"), this);
    btnGetir->setAccessibleName(btnGetir->text());
    ust->addWidget(btnGetir);
    ust->addStretch();

    grid = new Grid(this);
    grid->setList(&m_liste->liste());
    kutu->addWidget(grid, 1);

    connect(btnGetir, &QPushButton::clicked, this, &UrunListesiSekmesi::getir);
    TableView *v = grid->view();
    // Both ways onto a row go through the logic: Enter, and a double click by column.
    connect(v, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) {
        if (!i.isValid()) return;
        const dialogs::ListColumn *c = grid->model()->column(i.column());
        // The view's row is mapped to the row in the list, since the logic counts rows by the list
        // and not by what the view shows.
        const int satir = grid->model()->sourceRow(i.row());
        // The field name is copied into the step; a position without a column gives an empty name.
        guvenli([this, satir, f = c ? c->field : QString()] { m_liste->ciftTiklama(satir, f); });
    });
    connect(v, &TableView::enterPressed, this, [this] { guvenli([this] { m_liste->enterTusu(grid->currentRow()); }); });
    // No export entry until setExcelGorunur(true) is called.
    setExcelGorunur(false);
}

UrunListesiSekmesi::~UrunListesiSekmesi()
{
    // The picture window may hold a pointer to this tab as its list, so it goes while m_liste and
    // the grid still exist. The QPointer is null if the window has already been deleted.
    if (m_resim) delete m_resim.data();
    grid->setList(nullptr);
}

QString UrunListesiSekmesi::baslik() const { return m_liste->liste().name; }

void UrunListesiSekmesi::getir()
{
    // Both date boxes are created together, so testing one covers the other.
    if (edtIlk) {
        m_liste->ilk = edtIlk->date();
        m_liste->son = edtSon->date();
    }
    if (edtGun) m_liste->gun = edtGun->value();
    // The company settings are read after the window is built.
    if (m_ctx.properties) setAracGorunur(m_ctx.properties->AracMarka());
    guvenli([this] {
        m_ctx.dialogs->beginWait();
        // Ends the wait when the scope is left, also by an exception. Unwinding runs it before
        // guvenli() calls the handler, so an error is reported with the wait already over.
        struct Bitir {
            dialogs::Dialogs &d;
            ~Bitir() { d.endWait(); }
        } bitir{*m_ctx.dialogs};
        m_liste->getir();
    });
    grid->setList(&m_liste->liste());
}

void UrunListesiSekmesi::setExcelGorunur(bool gorunur)
{
    // A list without an export of its own drops the handler even when true is asked for.
    if (gorunur && m_liste->excelVar())
        grid->setExportHandler([this](const dialogs::ListDef &l) { guvenli([this, &l] { accounts::SaveToExcel(l, *m_ctx.dialogs); }); });
    else
        grid->setExportHandler({});
}

void UrunListesiSekmesi::kolonGorunur(const QString &alan, bool gorunur)
{
    dialogs::ListDef &l = m_liste->liste();
    const int i = l.indexOf(alan);
    // A list without this column is left alone, and an unchanged state does not make the grid take
    // its list again.
    if (i < 0 || l.columns[i].visible == gorunur) return;
    l.columns[i].visible = gorunur;
    grid->setList(&l);
}

void UrunListesiSekmesi::setBakiyeGorunur(bool gorunur)
{
    if (m_liste->tur() == UrunListesiTuru::BugunGiren) kolonGorunur(QStringLiteral("STHAR_GCMIK"), gorunur);
}

void UrunListesiSekmesi::setAracGorunur(bool gorunur) { kolonGorunur(QStringLiteral("arac_marka"), gorunur); }

void UrunListesiSekmesi::sepeteEkle(const QString &stokKodu)
{
    if (sepeteEkleIslem) sepeteEkleIslem(stokKodu);
}

void UrunListesiSekmesi::resimGoster(const QString &stokKodu, const QString &stokAdi, bool listeBagli)
{
    // At most one picture window per tab: the previous one is closed before its pointer is
    // replaced.
    if (m_resim) m_resim->close();
    // Passing this lets the window step through the tab's rows; null ties it to the single stock.
    auto *frm = new KatalogResimPenceresi(m_ctx.data->dbSirket, stokKodu, stokAdi, listeBagli ? this : nullptr, this);
    frm->hataYakala = hataYakala;
    m_resim = frm;
    // open() returns at once, so yukle() runs with the window already shown and its error handler
    // set.
    frm->open();
    frm->yukle();
}

void UrunListesiSekmesi::guvenli(const std::function<void()> &is)
{
    try {
        is();
    } catch (const std::exception &e) {
        if (!hataYakala) throw;
        hataYakala(e);
    }
}

// The picture window's access to the rows: position comes from the grid and values from m_liste,
// with row numbers passed on unchanged.
int UrunListesiSekmesi::satir() const { return grid->currentRow(); }
int UrunListesiSekmesi::satirSayisi() const { return m_liste->satirSayisi(); }
void UrunListesiSekmesi::satiraGit(int satir) { grid->setCurrentRow(satir); }
QString UrunListesiSekmesi::deger(int satir, const QString &alan) const { return m_liste->deger(satir, alan); }

} // namespace bx::ui
