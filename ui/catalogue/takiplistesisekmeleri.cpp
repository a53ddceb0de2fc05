/*
 * Hosts two tabs, each owning its list logic and a grid that points into that logic's list. The
 * customer's tab loads when it is shown, provided the login check agrees; the control tab loads
 * when yenile() is called, as its button does. Both run their logic calls through guvenli() and
 * then give the list to the grid again, so that it shows the new rows.
 */
#include "ui/catalogue/takiplistesisekmeleri.h"

#include "accounts/export.h"
#include "signin/appcontext.h"
#include "signin/datalistemodul.h"
#include "ui/common/grid.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace bx::ui {

namespace {

// Runs a step and gives a std::exception to the tab's handler. Without a handler the exception
// goes on to the caller, which then skips whatever follows the step.
void calistir(const std::function<void(const std::exception &)> &hata, const std::function<void()> &is)
{
    try {
        is();
    } catch (const std::exception &e) {
        if (!hata) throw;
        hata(e);
    }
}

} // namespace

TakipListesiSekmesi::TakipListesiSekmesi(signin::AppContext &ctx, std::function<bool()> girisYapildi, QWidget *parent)
    : QWidget(parent), m_girisYapildi(std::move(girisYapildi))
{
    setObjectName(kBaslik);
    setAccessibleName(kBaslik);
    m_liste = std::make_unique<catalogue::TakipListesi>(ctx.data->dbSirket, *ctx.user, *ctx.dialogs);
    auto *kutu = new QVBoxLayout(this);
    grid = new Grid(this);
    grid->setList(&m_liste->liste());
    kutu->addWidget(grid);
    grid->setContextMenuHook([this](QMenu &m, int) {
        QAction *a = m.addAction(QStringLiteral("Satır Sil"), this, &TakipListesiSekmesi::satirSil);
        a->setObjectName(QStringLiteral("Satır Sil"));
        // The hook runs for the menu being built, so the entry follows the row count of that
        // moment.
        a->setEnabled(m_liste->satirSayisi() > 0);
    });
}

// The grid is a child widget and is destroyed by the QWidget base, after the member m_liste is
// gone. Detaching here keeps it from holding a pointer to a freed list in between.
TakipListesiSekmesi::~TakipListesiSekmesi() { grid->setList(nullptr); }

void TakipListesiSekmesi::ac()
{
    guvenli([this] { m_liste->ac(); });
    // Also reached after a handled error, when the grid shows whatever state the call left the
    // list in.
    grid->setList(&m_liste->liste());
}

void TakipListesiSekmesi::satirSil()
{
    const int satir = grid->currentRow();
    // A copy of the rows taken before the call; comparing it with the rows afterwards tells
    // whether anything was deleted.
    const auto once = m_liste->liste().rows;
    guvenli([this, satir] { m_liste->satirSil(satir); });
    // Answered "no": the list and its focused row stay as they are.
    if (m_liste->liste().rows != once) grid->setList(&m_liste->liste());
}

void TakipListesiSekmesi::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // An empty login callback counts as logged in, so the list is then read on showing without a
    // check.
    if (!m_girisYapildi || m_girisYapildi()) ac();
}

void TakipListesiSekmesi::guvenli(const std::function<void()> &is) { calistir(hataYakala, is); }

TakipListesiKontrolSekmesi::TakipListesiKontrolSekmesi(signin::AppContext &ctx, QWidget *parent) : QWidget(parent), m_ctx(ctx)
{
    setObjectName(kBaslik);
    setAccessibleName(kBaslik);
    m_liste = std::make_unique<catalogue::TakipListesiKontrol>(ctx.data->dbSirket, *ctx.user);
    auto *kutu = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    btnYenile = new QPushButton(QStringLiteral("Yenile"), this);
    btnYenile->setAccessibleName(btnYenile->text());
    ust->addWidget(btnYenile);
    ust->addStretch();
    kutu->addLayout(ust);
    grid = new Grid(this);
    grid->setList(&m_liste->liste());
    kutu->addWidget(grid, 1);
    grid->setExportHandler([this](const dialogs::ListDef &l) { guvenli([this, &l] { accounts::SaveToExcel(l, *m_ctx.dialogs); }); });
    connect(btnYenile, &QPushButton::clicked, this, &TakipListesiKontrolSekmesi::yenile);
}

// Detached for the same reason as in the other tab: m_liste is destroyed before the child grid.
TakipListesiKontrolSekmesi::~TakipListesiKontrolSekmesi() { grid->setList(nullptr); }

void TakipListesiKontrolSekmesi::yenile()
{
    guvenli([this] { m_liste->yenile(); });
    grid->setList(&m_liste->liste());
}

void TakipListesiKontrolSekmesi::guvenli(const std::function<void()> &is) { calistir(hataYakala, is); }

} // namespace bx::ui
