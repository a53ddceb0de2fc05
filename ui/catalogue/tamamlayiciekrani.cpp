/*
 * Shows the groups of one stock and passes a chosen row to the TamamlayiciPenceresi logic, which
 * can close the dialog through kapat(). The grid has no list until yukle() is called.
 */
#include "ui/catalogue/tamamlayiciekrani.h"

#include "ui/common/grid.h"

#include <QVBoxLayout>

namespace bx::ui {

TamamlayiciEkrani::TamamlayiciEkrani(db::Connection &db, catalogue::TAramaSayfasi &arama, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TamamlayiciEkrani"));
    setWindowTitle(QStringLiteral("Tamamlayıcı Ürün"));
    resize(360, 300);
    m_pencere = std::make_unique<catalogue::TamamlayiciPenceresi>(db, arama, *this);
    grdGruplar = new Grid(this);
    auto *l = new QVBoxLayout(this);
    l->addWidget(grdGruplar);
    connect(grdGruplar, &Grid::rowChosen, this, [this](int satir) {
        // Captures the row by value, so the step does not depend on this handler's arguments when
        // islemYap runs it.
        auto is = [this, satir] { m_pencere->ciftTiklama(satir); };
        if (islemYap)
            islemYap(is);
        else
            is();
    });
}

TamamlayiciEkrani::~TamamlayiciEkrani() = default;

void TamamlayiciEkrani::yukle(const QString &stokKodu)
{
    // The logic prepares its list for the stock first; the grid is given that list afterwards.
    m_pencere->goster(stokKodu);
    grdGruplar->setList(&m_pencere->liste());
}

void TamamlayiciEkrani::kapat() { accept(); }

} // namespace bx::ui
