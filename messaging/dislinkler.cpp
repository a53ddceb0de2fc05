#include "messaging/dislinkler.h"

#include "db/dberror.h"
#include "db/query.h"
#include "dialogs/dialogs.h"
#include "messaging/izleyici.h"
#include "settings/companysettings.h"
#include "settings/properties.h"
#include "signin/programuser.h"
#include "util/inifile.h"
#include "util/sysinfo.h"

namespace bx::messaging {

QString sohbetServisi(const TProperties &p)
{
    const QString s = iniRead(p.settingsFile(), QStringLiteral("Web"), QStringLiteral("Sohbet"), kVarsayilanSohbetServisi).trimmed();
    return s.isEmpty() ? kVarsayilanSohbetServisi : s;
}

QString sohbetAdresi(const QString &servis, const QString &cepTel)
{
    QString numara = cepTel;
    numara.remove(u' ');
    return QString(servis + QStringLiteral("send?phone=9") + numara).left(299);
}

void sohbetAc(Dialogs &dialogs, const QString &servis, const QString &cepTel)
{
    if (QString(cepTel).remove(u' ').isEmpty())
        return;
    dialogs.openUrl(sohbetAdresi(servis, cepTel));
}

const QString TIadeSayfasi::kMetin = QStringLiteral("İade işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz..");

TIadeSayfasi::TIadeSayfasi(db::Connection &db, const TProgramUser &user, const TProperties &ayarlar, Dialogs &dialogs)
    : m_db(db), m_user(user), m_ayarlar(ayarlar), m_dialogs(dialogs)
{
}

QString TIadeSayfasi::iadeAdresi(const QString &iadeUrl, int iadeNo)
{
    return iadeUrl + QStringLiteral("?iadegirisid=") + QString::number(iadeNo);
}

int TIadeSayfasi::TabIadeShow()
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
    const QVariant deger = p.output(QStringLiteral("@IADENO"));
    bool ok = false;
    const int no = deger.toString().trimmed().toInt(&ok);   // NULL is not a number either
    if (!ok)
        throw ConvertError(QStringLiteral("'%1' geçerli bir iade numarası değil").arg(deger.toString()));
    if (no != 0)
        m_dialogs.openUrl(iadeAdresi(m_ayarlar.IadeUrl, no));
    return no;
}

bool TKatalogSayfasi::tabTeccatShow()
{
    if (m_yuklendi)
        return false;
    m_yuklendi = true;
    return true;
}

QString TKatalogSayfasi::adres() const { return m_ayar.katalogAdresi; }

QList<QPair<QString, QString>> musteriBilgileri(const TProgramUser &u)
{
    return {
        {QStringLiteral("Müşteri Ünvanı"), u.Cariisim},
        {QStringLiteral("Müşteri Adresi"), u.CariAdres},
        {QStringLiteral("İl / İlçe"), u.CariIl + QStringLiteral(" / ") + u.CariIlce},
        {QStringLiteral("Telefon"), u.CariTel},
    };
}

QString hakkindaSurum() { return QStringLiteral("Versiyon: ") + programVersionText(); }

} // namespace bx::messaging
