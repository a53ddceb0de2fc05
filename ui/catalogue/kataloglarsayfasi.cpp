/*
 * Shows a catalogue list beside a stack that holds a hint until an address is opened. A chosen row
 * goes to the logic, which opens pages through adresAc on this view.
 */
#include "ui/catalogue/kataloglarsayfasi.h"

#include "ui/common/grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QStackedWidget>
#include <QUrl>
#include <QWebEngineView>

namespace bx::ui {

KataloglarSayfasi::KataloglarSayfasi(db::Connection &db, dialogs::Dialogs &dialogs, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("KataloglarSayfasi"));
    // Made before the widgets, so the logic must not call adresAc from its constructor, where
    // m_yigin is still unset.
    m_liste = std::make_unique<catalogue::KatalogListesi>(db, dialogs, *this);
    auto *bolme = new QSplitter(this);
    grdKataloglar = new Grid(bolme);
    grdKataloglar->setList(&m_liste->liste());
    m_yigin = new QStackedWidget(bolme);
    auto *bos = new QLabel(QStringLiteral("Açmak istediğiniz kataloğa çift tıklayınız."), m_yigin);
    bos->setAlignment(Qt::AlignCenter);
    m_yigin->addWidget(bos);
    bolme->setStretchFactor(1, 1);
    bolme->setSizes({280, 900});
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(bolme);
    connect(grdKataloglar, &Grid::rowChosen, this, [this](int satir) { guvenli([this, satir] { m_liste->ciftTiklama(satir); }); });
}

// The list goes with m_liste, before the child grid does.
KataloglarSayfasi::~KataloglarSayfasi() { grdKataloglar->setList(nullptr); }

void KataloglarSayfasi::yukle()
{
    if (m_liste->yuklendi()) return;
    guvenli([this] {
        m_liste->yukle();
        grdKataloglar->setList(&m_liste->liste());
    });
}

void KataloglarSayfasi::adresAc(const QString &adres)
{
    // The browser is created once and then reused, so a later catalogue replaces the page in the
    // same view.
    if (!m_tarayici) {
        m_tarayici = new QWebEngineView(m_yigin);
        m_tarayici->setAccessibleName(QStringLiteral("Katalog"));
        m_yigin->addWidget(m_tarayici);
    }
    m_yigin->setCurrentWidget(m_tarayici);
    m_tarayici->setUrl(QUrl(adres));
}

void KataloglarSayfasi::guvenli(const std::function<void()> &is)
{
    try {
        is();
    } catch (const std::exception &e) {
        // With no handler set, the exception goes on to the caller.
        if (!hataYakala) throw;
        hataYakala(e);
    }
}

} // namespace bx::ui
