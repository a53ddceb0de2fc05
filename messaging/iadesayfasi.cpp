/*
 * Registers a return request through a stored procedure and passes the number it hands back to the
 * browser as part of the web address. Nothing is remembered between calls, so each call of
 * TabIadeShow runs the procedure again.
 */
#include "messaging/iadesayfasi.h"

#include "db/query.h"
#include "dialogs/dialogs.h"
#include "messaging/izleyici.h"
#include "settings/properties.h"
#include "signin/programuser.h"
#include "util/error.h"

namespace bx::messaging {

const QString IadeSayfasi::kMetin = QStringLiteral("İade işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz..");

IadeSayfasi::IadeSayfasi(db::Connection &db, const signin::TProgramUser &user, const settings::TProperties &ayarlar, dialogs::Dialogs &dialogs)
    : m_db(db), m_user(user), m_ayarlar(ayarlar), m_dialogs(dialogs)
{
}

QString IadeSayfasi::iadeAdresi(const QString &iadeUrl, int iadeNo)
{
    return iadeUrl + QStringLiteral("?iadegirisid=") + QString::number(iadeNo);
}

int IadeSayfasi::TabIadeShow()
{
    const bool pls = m_user.isPlasiyer();
    db::ProcCall p(m_db, QStringLiteral("ap_IadeIstekKaydet"));
    p.in(QStringLiteral("@CARIKOD"), metinParam(m_user.CariKodu))
        .in(QStringLiteral("@ROLE"), metinParam(m_user.IadeYetki))
        .in(QStringLiteral("@KULLID"), pls ? metinParam(m_user.PlasiyerKodu) : QString::number(m_user.TerninalNo))
        .in(QStringLiteral("@KULLISIM"), pls ? QStringLiteral("") : metinParam(m_user.Cariisim))
        .in(QStringLiteral("@PLASIYERMI"), pls)
        .out(QStringLiteral("@IADENO"), 0);
    p.exec();
    // The output value can be read only after exec. It is checked as text, so an unusable value
    // raises an error and does not pass for 0.
    const QVariant deger = p.output(QStringLiteral("@IADENO"));
    bool ok = false;
    const int no = deger.toString().trimmed().toInt(&ok); // NULL is not a number either
    if (!ok)
        throw util::ConvertError(QStringLiteral("'%1' geçerli bir iade numarası değil").arg(deger.toString()));
    if (no != 0)
        m_dialogs.openUrl(iadeAdresi(m_ayarlar.IadeUrl, no));
    return no;
}

} // namespace bx::messaging
