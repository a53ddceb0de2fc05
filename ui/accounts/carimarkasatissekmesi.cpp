/*
 * Shows brand sales in an upper list and the items of the focused brand in a lower one. Loading a
 * month range fills the brands; after that, moving the focus filters the item rows obtained from
 * m_analiz by brand, without running cariMarkaSatis again.
 */
#include "ui/accounts/carimarkasatissekmesi.h"

#include "db/values.h"
#include "ui/common/grid.h"

#include <QSplitter>
#include <QVBoxLayout>

namespace bx::ui {

namespace {
dialogs::ListDef markaListesi()
{
    dialogs::ListDef d = accounts::Analizler::markaListDef();
    d.name = QStringLiteral("CariMarkaAnaliz");
    // kalemleriGoster reads the focused brand under this field name, so the two must agree.
    d.columns[0].field = QStringLiteral("MARKA");
    return d;
}
} // namespace

CariMarkaSatisSekmesi::CariMarkaSatisSekmesi(accounts::Analizler &analizler, dialogs::Dialogs &dialogs, QWidget *parent)
    : AnalizSekmesi(markaListesi(), dialogs, Girdi::AyAraligi, QStringLiteral("Getir"), false, true, parent), m_analiz(analizler)
{
    setAccessibleName(kBaslik);
    kalemler = new ListePaneli(accounts::Analizler::cariMarkaKalemListDef(), dialogs, false, this);
    auto *bolunmus = new QSplitter(Qt::Vertical, this);
    // The base class has already placed the grid in its layout; it is taken out there before the
    // splitter takes it over.
    kutu()->removeWidget(grid());
    bolunmus->addWidget(grid());
    bolunmus->addWidget(kalemler);
    kutu()->addWidget(bolunmus, 1);
    setCalistir([this] { return m_analiz.cariMarkaSatis(basAy(), bitAy()).markalar; });
    // Needed besides the row signal, because calistir sets no current row when a load returns no
    // brands.
    connect(this, &AnalizSekmesi::yuklendi, this, [this] { kalemleriGoster(); });
    connect(grid(), &Grid::currentRowChanged, this, [this] { kalemleriGoster(); });
}

void CariMarkaSatisSekmesi::kalemleriGoster()
{
    // The items of the focused brand.
    const db::RowSetPtr hepsi = m_analiz.cariMarkaSatislari().kalemler;
    if (!hepsi) {
        kalemler->setRows(nullptr);
        return;
    }
    const QString marka = db::asText(grid()->currentValue(QStringLiteral("MARKA")));
    auto secili = std::make_shared<db::RowSet>(db::RowSet::sameColumns(*hepsi));
    // If the items have no MARKA column the index is negative, no row matches and the lower list
    // is empty.
    const int c = hepsi->indexOf(QStringLiteral("MARKA"));
    for (int r = 0; r < hepsi->rowCount(); ++r)
        if (c >= 0 && db::asText(hepsi->at(r, c)) == marka) secili->appendRowOf(*hepsi, r);
    kalemler->setRows(secili);
}

} // namespace bx::ui
