/*
 * Shows the orders in an upper grid and the lines of the current order in a lower one. yukle has
 * the logic load, hands its orders to the upper grid and picks the first row. A row change runs
 * kalemleriGoster, which builds a new row set holding just that order's lines.
 */
#include "ui/orders/siparistakipsekmesi.h"
#include "ui/common/grid.h"

#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>

namespace bx::ui {

SiparisTakipSekmesi::SiparisTakipSekmesi(orders::SiparisTakip &logic, QWidget *parent) : QWidget(parent), m_logic(logic)
{
    const QString ad = logic.onaylanmis() ? QStringLiteral("Onaylanmış Siparişler") : QStringLiteral("Onaylanmamış Siparişler");
    setObjectName(ad);
    setAccessibleName(ad);
    m_siparisListe = logic.siparisListesi();
    m_kalemListe = logic.kalemListesi();
    auto *kutu = new QVBoxLayout(this);
    auto *bol = new QSplitter(Qt::Vertical, this);
    grdSiparis = new Grid(bol);
    grdSiparis->setObjectName(ad);
    grdSiparis->setList(&m_siparisListe);
    grdKalem = new Grid(bol);
    grdKalem->setObjectName(ad + QStringLiteral(" Kalemleri"));
    grdKalem->setList(&m_kalemListe);
    bol->addWidget(grdSiparis);
    bol->addWidget(grdKalem);
    kutu->addWidget(bol);
    connect(grdSiparis, &Grid::currentRowChanged, this, &SiparisTakipSekmesi::kalemleriGoster);
    if (logic.onaylanmis()) {
        // Only the onaylanmis form gets this menu entry; row is captured by value because the
        // action fires after the hook has returned.
        grdSiparis->setContextMenuHook([this](QMenu &m, int row) {
            m.addAction(QStringLiteral("Sipariş içeriğini sepete ekle"), this, [this, row] {
                if (!m_sepeteEkle) return;
                try {
                    m_sepeteEkle(m_logic.deger(row, QStringLiteral("siparis_no")), m_logic.siparisSayisi() > 0);
                } catch (const std::exception &e) {
                    if (m_hata) m_hata(e);
                }
            });
        });
    }
}

void SiparisTakipSekmesi::yukle()
{
    try {
        m_logic.yukle();
    } catch (const std::exception &e) {
        if (m_hata) m_hata(e);
    }
    // After a failed load the grid still gets whatever the logic holds, or an empty set instead of
    // null.
    m_siparisListe.rows = m_logic.siparisler() ? m_logic.siparisler() : std::make_shared<db::RowSet>();
    grdSiparis->reload();
    // The lines are filled directly, without waiting for a row change signal; with no orders, -1
    // empties the lower grid.
    kalemleriGoster(m_logic.siparisSayisi() > 0 ? 0 : -1);
    if (m_logic.siparisSayisi() > 0) grdSiparis->setCurrentRow(0);
}

void SiparisTakipSekmesi::kalemleriGoster(int row)
{
    auto rows = std::make_shared<db::RowSet>(m_logic.kalemler() ? db::RowSet::sameColumns(*m_logic.kalemler()) : db::RowSet());
    if (row >= 0 && m_logic.kalemler())
        for (int r : m_logic.kalemSatirlari(m_logic.deger(row, QStringLiteral("siparis_no"))))
            rows->appendRowOf(*m_logic.kalemler(), r);
    m_kalemListe.rows = rows;
    grdKalem->reload();
}

} // namespace bx::ui
