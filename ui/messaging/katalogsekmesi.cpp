/*
 * Embeds a web page that is loaded when the tab is shown, not when it is built. showEvent asks the
 * KatalogSayfasi object whether to load and which address to use, then creates the browser if
 * there is none yet. The refresh button works on that same browser.
 */
#include "ui/messaging/katalogsekmesi.h"

#include "dialogs/dialogs.h"
#include "messaging/katalogsayfasi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace bx::ui {

KatalogSekmesi::KatalogSekmesi(messaging::KatalogSayfasi &katalog, QWidget *parent) : QWidget(parent), m_katalog(katalog)
{
    setObjectName(QStringLiteral("Repxpert"));
    btnTeccatRefresh = new QPushButton(QStringLiteral("Sayfayı Yenile"), this);
    btnTeccatRefresh->setAccessibleName(QStringLiteral("Sayfayı Yenile"));
    auto *ust = new QHBoxLayout;
    ust->addStretch();
    ust->addWidget(btnTeccatRefresh);
    m_kutu = new QVBoxLayout(this);
    m_kutu->setContentsMargins(0, 0, 0, 0);
    m_kutu->addLayout(ust);
    m_kutu->addStretch(1);
    connect(btnTeccatRefresh, &QPushButton::clicked, this, &KatalogSekmesi::btnTeccatRefreshClick);
}

void KatalogSekmesi::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // On false nothing is loaded and an existing browser keeps its page.
    if (!m_katalog.tabTeccatShow())
        return;
    const QString adres = m_katalog.adres();
    // Only web addresses reach the browser.
    if (!dialogs::isWebAddress(adres))
        return;
    if (!m_tarayici) {
        m_tarayici = new QWebEngineView(this);
        m_tarayici->setObjectName(QStringLiteral("wbTeccat"));
        // The last item is the stretch from the constructor, which would otherwise share the
        // height with the browser. takeAt hands over ownership, so the item is deleted here.
        delete m_kutu->takeAt(m_kutu->count() - 1);
        m_kutu->addWidget(m_tarayici, 1);
    }
    m_sonAdres = adres;
    // Counts load requests, whether or not the page arrives; a refresh is not counted.
    ++m_yuklemeler;
    m_tarayici->load(QUrl(adres));
}

void KatalogSekmesi::btnTeccatRefreshClick()
{
    // Before the first load there is no browser and the button does nothing.
    if (m_tarayici)
        m_tarayici->reload();
}

} // namespace bx::ui
