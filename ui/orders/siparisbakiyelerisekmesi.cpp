/*
 * Lets the user fetch order balances for a date range and act on the result. The dates go from the
 * boxes to the logic object, which loads the rows; the tab then puts them into its own list
 * definition and reloads the grid. From there the rows can go to the decision window, the basket
 * or the watch list through functions set by the owner or through the logic object.
 */
#include "ui/orders/siparisbakiyelerisekmesi.h"
#include "db/values.h"
#include "ui/common/grid.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace bx::ui {

SiparisBakiyeleriSekmesi::SiparisBakiyeleriSekmesi(orders::SiparisBakiyeleri &logic, QWidget *parent)
    : QWidget(parent), m_logic(logic)
{
    setObjectName(QStringLiteral("Sipariş Bakiyeleri"));
    auto *kutu = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    edtBaslangic = new QDateEdit(logic.baslangic, this);
    edtBitis = new QDateEdit(logic.bitis, this);
    for (auto [e, ad] : {std::pair{edtBaslangic, "Başlangıç Tarihi"}, {edtBitis, "Bitiş Tarihi"}}) {
        e->setAccessibleName(QString::fromUtf8(ad));
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        ust->addWidget(new QLabel(QString::fromUtf8(ad), this));
        ust->addWidget(e);
    }
    btnGetir = new QPushButton(QStringLiteral("Getir"), this);
    btnSiparisIslemleri = new QPushButton(QStringLiteral("Sipariş İşlemleri"), this);
    for (QPushButton *b : {btnGetir, btnSiparisIslemleri}) {
        b->setAccessibleName(b->text());
        ust->addWidget(b);
    }
    ust->addStretch();
    kutu->addLayout(ust);
    m_liste = orders::SiparisBakiyeleri::listDef();
    grid = new Grid(this);
    grid->setObjectName(QStringLiteral("grdSiparisBakiyeleri"));
    grid->setList(&m_liste);
    // The menu is filled anew for the row it is opened on, so the enabled states in menuKur follow
    // that row.
    grid->setContextMenuHook([this](QMenu &m, int row) { menuKur(m, row); });
    kutu->addWidget(grid, 1);
    connect(btnGetir, &QPushButton::clicked, this, &SiparisBakiyeleriSekmesi::btnGetirClick);
    connect(btnSiparisIslemleri, &QPushButton::clicked, this, &SiparisBakiyeleriSekmesi::btnSiparisIslemleriClick);
}

void SiparisBakiyeleriSekmesi::setExcel(std::function<void(const dialogs::ListDef &)> f)
{
    grid->setExportHandler(std::move(f));
}

void SiparisBakiyeleriSekmesi::setDurumKolonu(const std::function<void(dialogs::ListColumn &)> &kur)
{
    // Without a STOK_DURUM column the setup function is not called.
    if (dialogs::ListColumn *c = m_liste.column(QStringLiteral("STOK_DURUM"))) kur(*c);
    grid->reload();
}

// Runs an action and hands its exception to the error handler. Without a handler the exception is
// dropped, so callers continue after this call in either case.
void SiparisBakiyeleriSekmesi::guvenli(const std::function<void()> &is)
{
    try {
        is();
    } catch (const std::exception &e) {
        if (m_hata) m_hata(e);
    }
}

void SiparisBakiyeleriSekmesi::btnGetirClick()
{
    // Visibility is decided at each fetch, not in the constructor; the click handler therefore
    // asks islemlerGorunur() again.
    btnSiparisIslemleri->setVisible(m_logic.islemlerGorunur());
    // getir() takes no arguments and reads the range from these fields, so they must be set before
    // it runs.
    m_logic.baslangic = edtBaslangic->date();
    m_logic.bitis = edtBitis->date();
    guvenli([this] { m_logic.getir(); });
    // Also reached after a failed fetch: the grid then shows whatever rows the logic object holds.
    // A null result becomes an empty row set, so the list gets a valid pointer here.
    m_liste.rows = m_logic.satirlar() ? m_logic.satirlar() : std::make_shared<db::RowSet>();
    grid->reload();
}

void SiparisBakiyeleriSekmesi::btnSiparisIslemleriClick()
{
    // The row count is tested before satirlar() is dereferenced in the next statement.
    if (!m_logic.islemlerGorunur() || m_logic.satirSayisi() == 0 || !m_islemler) return;
    m_islemler(*m_logic.satirlar());
}

void SiparisBakiyeleriSekmesi::sepeteEkle()
{
    // With no current row (-1) the logic object keeps the focus it had.
    if (grid->currentRow() >= 0) m_logic.odak = grid->currentRow();
    guvenli([this] { m_logic.sepeteEkle(); });
}

void SiparisBakiyeleriSekmesi::menuKur(QMenu &m, int row)
{
    QAction *takip = m.addAction(QStringLiteral("Takip Listesine Ekle"), this, [this, row] {
        // The stock code is read when the entry is clicked, using the row the menu was opened on.
        const QString stok = db::asText(m_logic.deger(row, QStringLiteral("stok_kodu")));
        if (!stok.isEmpty()) guvenli([&] { m_takip(stok); });
    });
    // m_takip is called without a check inside the action, so the entry must stay disabled while
    // no function is set.
    takip->setEnabled(row >= 0 && bool(m_takip));
    QAction *sepet = m.addAction(QStringLiteral("Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)"), this, &SiparisBakiyeleriSekmesi::sepeteEkle);
    sepet->setEnabled(row >= 0);
}

} // namespace bx::ui
