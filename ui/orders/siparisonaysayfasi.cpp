/*
 * Serves as the view of the order approval logic. User actions go from the buttons, the grid and
 * the menu to the logic object, after odakAl has told it the current row. The logic object answers
 * through the view methods: yuklendi brings new rows into the grid, and the others open the
 * detail, lock and error windows. The page registers itself at the end of its constructor and
 * withdraws in its destructor.
 */
#include "ui/orders/siparisonaysayfasi.h"
#include "ui/common/grid.h"
#include "ui/orders/frmhataaciklama.h"
#include "ui/orders/frmsipariskilit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace bx::ui {

using orders::SiparisOnay;

SiparisOnaySayfasi::SiparisOnaySayfasi(SiparisOnay &logic, QWidget *parent) : QWidget(parent), m_logic(logic)
{
    setObjectName(QStringLiteral("Sipariş Onay"));
    auto *kutu = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    btnSiparisAc = new QPushButton(QStringLiteral("Sipariş Aç"), this);
    btnYenile = new QPushButton(QStringLiteral("Yenile"), this);
    btnKilit = new QPushButton(QStringLiteral("Kilitle / Aç"), this);
    for (QPushButton *b : {btnSiparisAc, btnYenile, btnKilit}) {
        b->setAccessibleName(b->text());
        ust->addWidget(b);
    }
    ust->addSpacing(20);
    chkSes = new QCheckBox(QStringLiteral("Ses"), this);
    chkMesaj = new QCheckBox(QStringLiteral("Mesaj"), this);
    chkKilitliler = new QCheckBox(QStringLiteral("Kilitliler Gelmesin"), this);
    for (QCheckBox *c : {chkSes, chkMesaj, chkKilitliler}) {
        c->setAccessibleName(c->text());
        // The boxes are checked before their signals are connected, so this does not reach the
        // logic object; its three flags are set directly further down.
        c->setChecked(true);
        ust->addWidget(c);
    }
    ust->addStretch();
    kutu->addLayout(ust);
    m_liste = SiparisOnay::listDef();
    grid = new Grid(this);
    grid->setObjectName(QStringLiteral("grdSiparisOnay"));
    grid->setList(&m_liste);
    grid->setContextMenuHook([this](QMenu &m, int row) {
        QAction *a = m.addAction(QStringLiteral("Hata  Göster"), this, &SiparisOnaySayfasi::hataGoster);
        a->setEnabled(row >= 0);
    });
    kutu->addWidget(grid, 1);

    connect(btnSiparisAc, &QPushButton::clicked, this, &SiparisOnaySayfasi::btnSiparisAcClick);
    connect(btnYenile, &QPushButton::clicked, this, &SiparisOnaySayfasi::btnYenileClick);
    connect(btnKilit, &QPushButton::clicked, this, &SiparisOnaySayfasi::btnKilitClick);
    // The row number can be ignored, because btnSiparisAcClick takes the current row from the
    // grid.
    connect(grid, &Grid::rowChosen, this, [this](int) { btnSiparisAcClick(); });
    connect(chkSes, &QCheckBox::toggled, this, [this](bool on) { m_logic.ses = on; });
    connect(chkMesaj, &QCheckBox::toggled, this, [this](bool on) { m_logic.mesaj = on; });
    connect(chkKilitliler, &QCheckBox::toggled, this, [this](bool on) { m_logic.kilitlilerGelmesin = on; });
    m_logic.ses = m_logic.mesaj = m_logic.kilitlilerGelmesin = true;
    // Comes last because the logic object may call the view from now on, and yuklendi needs the
    // grid and the list.
    m_logic.setView(this);
}

SiparisOnaySayfasi::~SiparisOnaySayfasi()
{
    // The logic object is owned elsewhere and can outlive the page, so it must not keep a pointer
    // to it.
    m_logic.setView(nullptr);
}

// Exceptions end here: they go to the error handler, or are dropped if none is set.
void SiparisOnaySayfasi::guvenli(const std::function<void()> &is)
{
    try {
        is();
    } catch (const std::exception &e) {
        if (m_hata) m_hata(e);
    }
}

// With no current row the logic object keeps its earlier focus.
void SiparisOnaySayfasi::odakAl()
{
    const int r = grid->currentRow();
    if (r >= 0) m_logic.setOdak(r);
}

void SiparisOnaySayfasi::btnSiparisAcClick()
{
    odakAl();
    guvenli([this] { m_logic.siparisAc(); });
}

void SiparisOnaySayfasi::btnYenileClick() { m_logic.yenile(); }

void SiparisOnaySayfasi::btnKilitClick()
{
    odakAl();
    guvenli([this] { m_logic.kilitleAc(); });
}

void SiparisOnaySayfasi::hataGoster()
{
    odakAl();
    guvenli([this] { m_logic.hataGoster(); });
}

// The owner's test takes precedence; visibility of the page is only the fallback.
bool SiparisOnaySayfasi::onayOnde() const { return m_onde ? m_onde() : isVisible(); }

void SiparisOnaySayfasi::detayAc(qint64 siparisNo)
{
    if (m_detay) m_detay(siparisNo);
}

// Blocks until the dialog is closed. The lock object belongs to the caller and is only borrowed by
// the form. The top-level window is the parent, so the dialog is modal above it and not tied to
// this tab.
void SiparisOnaySayfasi::kilitAc(orders::SiparisKilit &kilit)
{
    TfrmSiparisKilit frm(kilit, window());
    frm.setHataYakala(m_hata);
    frm.exec();
}

void SiparisOnaySayfasi::hataAciklamaAc(orders::HataAciklama &hata)
{
    TfrmHataAciklama frm(hata, window());
    frm.setHataYakala(m_hata);
    frm.exec();
}

void SiparisOnaySayfasi::yuklendi()
{
    // A null result is replaced by an empty row set, so the grid can be cleared in the same way as
    // it is filled.
    m_liste.rows = m_logic.satirlar() ? m_logic.satirlar() : std::make_shared<db::RowSet>();
    grid->reload();
    // The selection is restored from the focus of the logic object after the reload; with no rows
    // there is nothing to select.
    if (m_logic.satirSayisi() > 0) grid->setCurrentRow(m_logic.odak());
}

} // namespace bx::ui
