/*
 * Signs the user in, and keeps the database connections and the socket to the service.
 * KullaniciGirisTest opens dbSirket through sirketAc, runs the login procedure and fills the
 * shared user object; YetkiYukle then works on that open connection. BaglantiKontrol reopens
 * dbSirket under the m_etiket that sign-in built, so sign-in comes first. The service socket lives
 * apart from the databases: after kontrolBaslat each timer tick sends a line or connects again,
 * and a failure there only drops the socket until the next tick.
 */
#include "signin/datalistemodul.h"
#include "embedded/engine.h"

#include "util/sysinfo.h"
#include "db/query.h"
#include "dialogs/dialogs.h"
#include "settings/properties.h"
#include "signin/programuser.h"
#include "util/netcheck.h"
#include "util/textutil.h"

#include <QCoreApplication>

namespace bx::signin {

using bx::db::Query;

namespace {
constexpr int kErisimSuresiMs = 5000; // as the database's own connection timeout
constexpr int kYazmaSuresiMs = 5000;
} // namespace

TDataListeModul::TDataListeModul(settings::TProperties &properties, TProgramUser &user, dialogs::Dialogs &dialogs, QObject *parent)
    : QObject(parent), m_props(properties), m_user(user), m_dialogs(dialogs)
{
    // Only the interval is set here; ticks begin with kontrolBaslat.
    tmrKontrol.setInterval(KontrolAraligi);
    connect(&tmrKontrol, &QTimer::timeout, this, &TDataListeModul::tmrKontrolTimer);
}

TDataListeModul::~TDataListeModul()
{
    tmrKontrol.stop();
    m_servis.abort();
}

QString TDataListeModul::programVersiyonu()
{
    return util::programVersionText();
}

// KullaniciGirisTest sends this upper-case hex digest to the login procedure, not the typed
// password.
QString TDataListeModul::sifreOzeti(const QString &sifre)
{
    return util::md5Hex(sifre).toUpper();
}

// A code outside these five gives empty text.
QString TDataListeModul::girisMesaji(int sonuc)
{
    switch (sonuc) {
    case GirisVeritabaniYok:
        return QStringLiteral("Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz...");
    case GirisTanimHatasi:
        return QStringLiteral("Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın");
    case GirisSunucuYok:
        return QStringLiteral("Ana makinaya ulaşılamadı... Internet bağlantınızı kontrol edin,yada Satıcı firma ile görüşünüz..");
    case GirisSifreYanlis:
        return QStringLiteral("Şifreniz yanlış tekrar deneyiniz...");
    case GirisTerminalYok:
        return QStringLiteral("Terminal Ayarları bulunamadı...");
    default:
        return {};
    }
}

// The old connection is closed before the settings are read, so when this throws, dbSirket is no
// longer open on the previous database. Opening can throw DbError; a damaged value or a port that
// is not a number throws its own settings error. An empty host selects the embedded file.
void TDataListeModul::sirketAc(const QString &uygulamaAdi)
{
    dbSirket.close();
    // Pending events are handled while dbSirket is closed, so a handler that runs now must not
    // count on the connection.
    QCoreApplication::processEvents();
    const QString host = m_props.GetHostName();
    if (host.isEmpty()) {
        dbSirket.openEmbedded(m_props.embeddedDbPath(), bx::embedded::engine());
        return;
    }
    bx::db::SqlServerParams p;
    p.host = host;
    p.port = m_props.GetPort();
    p.database = m_props.databaseName();
    p.user = m_props.databaseUser();
    p.password = m_props.databasePassword();
    p.appName = uygulamaAdi;
    dbSirket.openSqlServer(p);
}

// The result is either a code decided here or the procedure's SONUC. The user fields are filled
// whenever a row comes back, whatever SONUC says and also when sadeceKontrol is set, so filled
// fields do not mean a successful sign-in.
int TDataListeModul::KullaniciGirisTest(const QString &kod, const QString &sifre, int tur, bool sadeceKontrol)
{
    // Tried before the database is opened, for up to 5 seconds, so that an unreachable server gets
    // its own message rather than the one for a refused connection. With ZelmarHost on, the test
    // is skipped.
    if (!m_props.ZelmarHost && !util::tcpReachable(erisimHost(), erisimPort(), kErisimSuresiMs))
        return GirisSunucuYok;

    // Code M01 on terminal 3 with version text 1.0 gives "M01.t3.v1.0". It is kept in a member
    // because BaglantiKontrol opens the connection again under the same application name.
    m_etiket = kod + QStringLiteral(".t") + QString::number(m_user.TerninalNo) + QStringLiteral(".v") + programVersiyonu();
    m_acilisHatasi.clear();
    try {
        sirketAc(m_etiket);
    } catch (const db::DbError &e) {
        // Only the database's own refusal is "cannot connect"; a setting that
        // cannot be read (a damaged value, a port that is not a number) goes
        // to the caller as what it is. The embedded file's own reason (which
        // file, and why) is worth more to the user than "try again later".
        if (m_props.FHostName.isEmpty())
            m_acilisHatasi = QString::fromUtf8(e.what());
        return GirisVeritabaniYok;
    }

    db::Query q(dbSirket, QStringLiteral("EXEC ap_LoginKontrol :GIRISKODU,:PASS,:TERMINALNO,:ISPLASIYER,:ISKONTROL"));
    q.setParam(QStringLiteral("GIRISKODU"), kod);
    q.setParam(QStringLiteral("PASS"), sifreOzeti(sifre));
    q.setParam(QStringLiteral("TERMINALNO"), m_user.TerninalNo);
    q.setParam(QStringLiteral("ISPLASIYER"), tur == GirisPlasiyer);
    q.setParam(QStringLiteral("ISKONTROL"), sadeceKontrol);
    q.open();
    if (q.isEmpty())
        return GirisTerminalYok;

    const int sonuc = int(q.toInt(QStringLiteral("SONUC")));
    TProgramUser &u = m_user;
    u.KullaniciKodu = kod;
    if (tur == GirisMusteri) {
        u.KullaniciTipi = 0;
        u.Durumu = q.str(QStringLiteral("CARIDURUM"));
        u.Plasiyermi = QStringLiteral("H");
        u.PlasiyerKodu.clear();
        u.CepIsk = false;
        u.CariPlasiyerKodu = q.str(QStringLiteral("PLSKODU"));
        u.KargoLimitAktif = q.toBool(QStringLiteral("IS_KARGOLIMIT"));
        u.bYedek = q.toBool(QStringLiteral("BYEDEK"));
        u.IadeYetki = q.str(QStringLiteral("IADEYETKI"));
    } else {
        u.TicarisetUser = q.str(QStringLiteral("NETSISADI"));
        u.TicarisetPassword = util::decode6(q.str(QStringLiteral("NETSISFIFRE")));
        u.Plasiyermi = QStringLiteral("E");
        u.PlasiyerKodu = kod;
        // A representative works as terminal 1 from here on. The procedure parameter and m_etiket
        // were built earlier and carry the previous number, while AppUserKontrol afterwards sends
        // t1.
        u.TerninalNo = 1;
        u.KullaniciTipi = int(q.toInt(QStringLiteral("KULLANICITIPI")));
        const QString kisit = q.str(QStringLiteral("PLSKISIT"));
        if (!kisit.isEmpty())
            u.PlasiyerCariKisit.append(kisit);
        u.CariPlasiyerKodu = q.str(QStringLiteral("PLSKODU"));
        u.CepIsk = q.toBool(QStringLiteral("ISK_ISACTIVE"));
        u.CepIskKisit = q.toBool(QStringLiteral("ISKKISIT_ISACTIVE"));
        u.bYedek = q.toBool(QStringLiteral("BYEDEK"));
        u.SiparisMessage = q.toBool(QStringLiteral("SIPARIS_MESSAGE"));
        u.PosMessage = q.toBool(QStringLiteral("POS_MESSAGE"));
        u.IsOzelFiyat = q.toBool(QStringLiteral("ISOZELFIYAT"));
        u.IadeYetki = q.str(QStringLiteral("IADEYETKI"));
        u.SiparisGecebilme = true;
    }
    return sonuc;
}

// m_yetki is reset before the row is read, so no right of an earlier customer survives. Without a
// row satirVar is not set, yet ordering and searching are both allowed; with a row these two
// follow its columns. The result refers to the member, so the next call changes what an earlier
// caller still holds.
const CariYetki &TDataListeModul::YetkiYukle(const QString &cariKod, int terminalNo)
{
    db::Query q(dbSirket, QStringLiteral("EXEC ap_CariYetkiGetir :CARIKOD,:TERMINALNO"));
    q.setParam(QStringLiteral("CARIKOD"), cariKod);
    q.setParam(QStringLiteral("TERMINALNO"), terminalNo);
    q.open();
    m_yetki = CariYetki();
    if (q.isEmpty()) {
        m_user.SiparisGecebilme = true;
        m_user.Aramayapsin = true;
        return m_yetki;
    }
    m_yetki.satirVar = true;
    m_yetki.SIPARIS_GECME = q.toBool(QStringLiteral("SIPARIS_GECME"));
    m_yetki.ARAMA_YAPSIN = q.toBool(QStringLiteral("ARAMA_YAPSIN"));
    m_yetki.HAREKET_GORME = q.toBool(QStringLiteral("HAREKET_GORME"));
    m_yetki.YASLANDIRMA_GORME = q.toBool(QStringLiteral("YASLANDIRMA_GORME"));
    m_yetki.POS_KULLANIM = q.toBool(QStringLiteral("POS_KULLANIM"));
    m_yetki.BEKLEMEVRAK_GORME = q.toBool(QStringLiteral("BEKLEMEVRAK_GORME"));
    m_yetki.ENCOKSATAN_GORME = q.toBool(QStringLiteral("ENCOKSATAN_GORME"));
    m_yetki.REPXPERT_GORME = q.toBool(QStringLiteral("REPXPERT_GORME"));
    m_yetki.RESIM_GOSTER = q.toBool(QStringLiteral("RESIM_GOSTER"));
    m_yetki.MUADIL_GOSTER = q.toBool(QStringLiteral("MUADIL_GOSTER"));
    m_yetki.MIKTAR_GOSTERME = q.toBool(QStringLiteral("MIKTAR_GOSTERME"));
    m_user.SiparisGecebilme = m_yetki.SIPARIS_GECME;
    m_user.Aramayapsin = m_yetki.ARAMA_YAPSIN;
    return m_yetki;
}

// The check is a real reopening: each call closes dbSirket and opens it again, so no query on it
// may be in use across the call. Only DbError counts as a lost connection; settings errors go on
// to the caller. The service is tried even when the database failed, and its outcome does not
// change the result.
bool TDataListeModul::BaglantiKontrol()
{
    bool ok = true;
    try {
        sirketAc(m_etiket);
    } catch (const db::DbError &) {
        ok = false;
    }
    if (!ok) {
        m_dialogs.uyari(QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz"), int(dialogs::UyariTip::Dikkat));
        if (baglantiKoptu)
            baglantiKoptu();
    }
    if (!servisBagli())
        AppUserKontrol();
    return ok;
}

// Errors while opening are shown to the user with their reason and come back as false.
bool TDataListeModul::NetsisBaglan()
{
    bx::db::SqlServerParams p;
    // "host,port" as SQL Server data sources are written.
    const int virgul = m_props.vtHostName.indexOf(u',');
    // "SRV,1433" gives the host SRV and the port 1433. Without a comma the whole text is the host
    // and the port keeps its default.
    p.host = virgul < 0 ? m_props.vtHostName : m_props.vtHostName.left(virgul).trimmed();
    if (virgul >= 0)
        p.port = m_props.vtHostName.mid(virgul + 1).trimmed().toInt();
    p.database = m_props.AktarimSirketi;
    p.user = m_props.vtUserName;
    p.password = m_props.vtPassword;
    p.appName = QStringLiteral("B2B");
    try {
        // The embedded file is taken only when no host is given and dbSirket itself is embedded,
        // so dbSirket must have been opened before this call. An empty host beside a SQL Server
        // dbSirket still goes to openSqlServer.
        if (p.host.isEmpty() && dbSirket.dialect() == bx::db::Dialect::Embedded) {
            // The embedded company tables live in the ordering database file.
            dbNetsis.openEmbedded(dbSirket.embeddedPath(), bx::embedded::engine());
        } else {
            dbNetsis.openSqlServer(p);
        }
        return true;
    } catch (const util::Error &e) {
        m_dialogs.uyari(QStringLiteral("Netsis Server'e bağlanamadı !...") + e.message(), int(dialogs::UyariTip::Dikkat));
    } catch (const std::exception &e) {
        m_dialogs.uyari(QStringLiteral("Netsis Server'e bağlanamadı !...") + QString::fromUtf8(e.what()), int(dialogs::UyariTip::Dikkat));
    }
    return false;
}

// An address given through setServisAdresi wins; the settings file is asked only while none is
// set.
QString TDataListeModul::servisHost() const
{
    return m_servisHost.isEmpty() ? m_props.GetServisHost() : m_servisHost;
}

QString TDataListeModul::erisimHost() const
{
    return servisHost();
}

// Zero or less means no port of its own: the test then uses the stored port, the same one sirketAc
// connects with.
int TDataListeModul::erisimPort() const
{
    return m_erisimPort > 0 ? m_erisimPort : m_props.GetPort();
}

void TDataListeModul::setServisAdresi(const QString &host, int port)
{
    m_servisHost = host;
    m_servisPort = port;
}

bool TDataListeModul::servisBagli() const
{
    return m_servis.state() == QAbstractSocket::ConnectedState;
}

void TDataListeModul::servisSatiri(const QString &satir)
{
    // The service reads lines; nothing ever comes back.
    m_servis.write(satir.toUtf8() + "\r\n");
    // waitForBytesWritten also returns false when there is nothing left to write, so it counts as
    // a failure only while bytes are still waiting.
    if (!m_servis.waitForBytesWritten(kYazmaSuresiMs) && m_servis.bytesToWrite() > 0)
        throw util::Error(m_servis.errorString());
}

// Connecting and sending may each block for up to 5 seconds. Every failure, a settings error
// included, ends here with the socket aborted; a caller learns the outcome only from servisBagli.
void TDataListeModul::AppUserKontrol()
{
    if (m_props.ZelmarHost)
        return;
    try {
        // Qt refuses connectToHost on a socket that is still connecting or connected, so any
        // earlier attempt is dropped first.
        m_servis.abort();
        m_servis.connectToHost(servisHost(), quint16(servisPort()));
        if (!m_servis.waitForConnected(kErisimSuresiMs))
            throw util::Error(m_servis.errorString());
        const QString kod = m_user.isPlasiyer() ? m_user.PlasiyerKodu : m_user.CariKodu;
        servisSatiri(kod + QStringLiteral(".t") + QString::number(m_user.TerninalNo) + QStringLiteral(".v") + programVersiyonu());
    } catch (...) {
        m_servis.abort();
    }
}

void TDataListeModul::servisKapat()
{
    m_servis.abort();
}

// With ZelmarHost on the timer is not started, matching AppUserKontrol, which then does nothing.
void TDataListeModul::kontrolBaslat()
{
    if (!m_props.ZelmarHost)
        tmrKontrol.start();
}

void TDataListeModul::kontrolDurdur()
{
    tmrKontrol.stop();
}

// A live connection gets a PNG line, a dead one a new attempt. Nothing may be thrown out of here,
// since Qt does not support exceptions leaving a slot that its event loop called.
void TDataListeModul::tmrKontrolTimer()
{
    try {
        if (servisBagli())
            servisSatiri(QStringLiteral("PNG"));
        else
            AppUserKontrol();
    } catch (...) {
        // The next tick connects again.
        m_servis.abort();
    }
}

} // namespace bx::signin
