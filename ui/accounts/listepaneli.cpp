/*
 * Combines a list definition with the grid that shows it, plus a row for buttons above. The panel
 * owns the definition and the grid works on a pointer to it, so changes are made in m_liste first
 * and the grid is told afterwards.
 */
#include "ui/accounts/listepaneli.h"

#include "accounts/export.h"
#include "dialogs/dialogs.h"
#include "ui/common/grid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace bx::ui {

// Catches only what derives from std::exception; anything else passes through. Without a handler
// the message goes to the log.
void guvenli(const HataYakala &hata, const std::function<void()> &is)
{
    try {
        is();
    } catch (const std::exception &e) {
        if (hata) hata(e);
        else qWarning("%s", e.what());
    }
}

ListePaneli::ListePaneli(dialogs::ListDef liste, dialogs::Dialogs &dialogs, bool exportVar, QWidget *parent)
    : QWidget(parent), m_liste(std::move(liste)), m_dialogs(dialogs)
{
    setObjectName(m_liste.name);
    m_kutu = new QVBoxLayout(this);
    m_ust = new QHBoxLayout;
    m_kutu->addLayout(m_ust);
    m_grid = new Grid(this);
    m_grid->setObjectName(QStringLiteral("grd") + m_liste.name);
    m_grid->setAccessibleName(m_liste.name);
    m_grid->setList(&m_liste);
    if (exportVar)
        m_grid->setExportHandler([this](const dialogs::ListDef &l) { guvenli(m_hata, [&] { accounts::SaveToExcel(l, m_dialogs); }); });
    m_kutu->addWidget(m_grid, 1);
}

ListePaneli::~ListePaneli()
{
    // The grid lets go of the list before the list goes.
    m_grid->setList(nullptr);
}

QPushButton *ListePaneli::dugme(const QString &baslik)
{
    auto *b = new QPushButton(baslik, this);
    b->setAccessibleName(baslik.trimmed());
    b->setAutoDefault(false);
    m_ust->addWidget(b);
    return b;
}

// A null pointer becomes an empty row set, so m_liste.rows is non-null after this call.
void ListePaneli::setRows(db::RowSetPtr rows)
{
    m_liste.rows = rows ? std::move(rows) : std::make_shared<db::RowSet>();
    m_grid->reload();
}

// An unknown field name is ignored.
void ListePaneli::setKolonGorunur(const QString &field, bool gorunur)
{
    if (dialogs::ListColumn *c = m_liste.column(field)) {
        c->visible = gorunur;
        m_grid->setList(&m_liste);
    }
}

void ListePaneli::setKolonBasligi(const QString &field, const QString &baslik)
{
    if (dialogs::ListColumn *c = m_liste.column(field)) {
        c->caption = baslik;
        m_grid->setList(&m_liste);
    }
}

} // namespace bx::ui
