/*
 * Builds the chat address from the settings and the contact's number, hands it to Dialogs to open,
 * and puts together the texts of the customer and about windows.
 */
#include "messaging/dislinkler.h"

#include "dialogs/dialogs.h"
#include "settings/properties.h"
#include "signin/programuser.h"
#include "util/inifile.h"
#include "util/sysinfo.h"

namespace bx::messaging {

QString sohbetServisi(const settings::TProperties &p)
{
    const QString s = util::iniRead(p.settingsFile(), QStringLiteral("Web"), QStringLiteral("Sohbet"), kVarsayilanSohbetServisi).trimmed();
    // A key holding only spaces is empty after the trim and gets the default as well.
    return s.isEmpty() ? kVarsayilanSohbetServisi : s;
}

// The 9 makes the country code 90 together with the number's own leading 0, and the service has to
// end in a slash because none is added.
QString sohbetAdresi(const QString &servis, const QString &cepTel)
{
    QString numara = cepTel;
    numara.remove(u' ');
    return QString(servis + QStringLiteral("send?phone=9") + numara).left(299);
}

void sohbetAc(dialogs::Dialogs &dialogs, const QString &servis, const QString &cepTel)
{
    if (QString(cepTel).remove(u' ').isEmpty())
        return;
    dialogs.openUrl(sohbetAdresi(servis, cepTel));
}

QList<QPair<QString, QString>> musteriBilgileri(const signin::TProgramUser &u)
{
    return {
        {QStringLiteral("Müşteri Ünvanı"), u.Cariisim},
        {QStringLiteral("Müşteri Adresi"), u.CariAdres},
        {QStringLiteral("İl / İlçe"), u.CariIl + QStringLiteral(" / ") + u.CariIlce},
        {QStringLiteral("Telefon"), u.CariTel},
    };
}

QString hakkindaSurum() { return QStringLiteral("Versiyon: ") + util::programVersionText(); }

} // namespace bx::messaging
