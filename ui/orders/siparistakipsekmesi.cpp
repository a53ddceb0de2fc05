#include "ui/orders/siparistakipsekmesi.h"
#include "ui/bxgrid.h"

#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>

TSiparisTakipSekmesi::TSiparisTakipSekmesi(bx::orders::SiparisTakip &logic, QWidget *parent) : QWidget(parent), m_logic(logic)
{
    const QString ad = logic.onaylanmis() ? QStringLiteral("Onaylanmış Siparişler") : QStringLiteral("Onaylanmamış Siparişler");
    setObjectName(ad);
    setAccessibleName(ad);
    m_siparisListe = logic.siparisListesi();
    m_kalemListe = logic.kalemListesi();
    auto *kutu = new QVBoxLayout(this);
    auto *bol = new QSplitter(Qt::Vertical, this);
    grdSiparis = new bx::BxGrid(bol);
    grdSiparis->setObjectName(ad);
    grdSiparis->setList(&m_siparisListe);
    grdKalem = new bx::BxGrid(bol);
    grdKalem->setObjectName(ad + QStringLiteral(" Kalemleri"));
    grdKalem->setList(&m_kalemListe);
    bol->addWidget(grdSiparis);
    bol->addWidget(grdKalem);
    kutu->addWidget(bol);
    connect(grdSiparis, &bx::BxGrid::currentRowChanged, this, &TSiparisTakipSekmesi::kalemleriGoster);
    if (logic.onaylanmis()) {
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

void TSiparisTakipSekmesi::yukle()
{
    try {
        m_logic.yukle();
    } catch (const std::exception &e) {
        if (m_hata) m_hata(e);
    }
    m_siparisListe.rows = m_logic.siparisler() ? m_logic.siparisler() : std::make_shared<bx::RowSet>();
    grdSiparis->reload();
    kalemleriGoster(m_logic.siparisSayisi() > 0 ? 0 : -1);
    if (m_logic.siparisSayisi() > 0) grdSiparis->setCurrentRow(0);
}

void TSiparisTakipSekmesi::kalemleriGoster(int row)
{
    auto rows = std::make_shared<bx::RowSet>(m_logic.kalemler() ? bx::RowSet::sameColumns(*m_logic.kalemler()) : bx::RowSet());
    if (row >= 0 && m_logic.kalemler())
        for (int r : m_logic.kalemSatirlari(m_logic.deger(row, QStringLiteral("siparis_no"))))
            rows->appendRow(m_logic.kalemler()->row(r));
    m_kalemListe.rows = rows;
    grdKalem->reload();
}
