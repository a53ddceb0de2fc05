#include "app/appcontext.h"

#include "settings/companysettings.h"
#include "settings/properties.h"
#include "signin/datalistemodul.h"
#include "signin/programuser.h"
#include "dialogs/dialogs.h"

#include <QDebug>

void AppContext::hata(const std::exception &e) const
{
    if (hataYakala)
        hataYakala(e);
    else
        qWarning("%s", e.what());
}

AppObjects::AppObjects(bx::Dialogs &dialogs)
    : m_properties(std::make_unique<TProperties>()),
      m_ayar(std::make_unique<TAyar>()),
      m_user(std::make_unique<TProgramUser>())
{
    m_properties->setReadErrorSink([&dialogs](const QString &title, const QString &text) { dialogs.systemMessage(title, text); });
    m_data = std::make_unique<TDataListeModul>(*m_properties, *m_user, dialogs);
    m_ctx.properties = m_properties.get();
    m_ctx.ayar = m_ayar.get();
    m_ctx.user = m_user.get();
    m_ctx.data = m_data.get();
    m_ctx.dialogs = &dialogs;
}

AppObjects::~AppObjects()
{
    // The data module first: it holds the connections and refers to the others.
    m_data.reset();
    m_user.reset();
    m_ayar.reset();
    m_properties.reset();
}
