/*
 * Downloads one file through libcurl into a QIODevice and turns the outcome into a Turkish text.
 * ftpIndir takes the address from ftpAdresi, which refuses unusable names before a connection is
 * made, then blocks in curl_easy_perform while libcurl calls yaz with the data and ilerlemeBildir
 * for progress. The callbacks stop a transfer through their return value, so yaz leaves its reason
 * in the Yazim flags, which ftpIndir reads afterwards.
 */
#include "messaging/ftpindirici.h"

#include <QIODevice>
#include <QUrl>
#include <curl/curl.h>

namespace bx::messaging {

namespace {

// A name must be one path part: a slash or ".." would lead to another folder, and a line break
// could end the FTP command early.
bool adParcasiGecerli(const QString &s)
{
    return !s.isEmpty() && s != QLatin1String(".") && s != QLatin1String("..") && !s.contains(u'/') && !s.contains(u'\\')
           && !s.contains(u'\r') && !s.contains(u'\n') && !s.contains(QChar(0));
}

struct Yazim {
    QIODevice *hedef = nullptr;
    qint64 alinan = 0;
    qint64 enFazla = 0;
    bool fazla = false;
    bool yazilamadi = false;
};

// libcurl takes a count other than the block's size as a failed write and ends the transfer. With
// enFazla 65536 and 60000 bytes received, a block of 6000 would make 66000, so none of it is
// written.
size_t yaz(char *veri, size_t boy, size_t adet, void *kullanici)
{
    auto *y = static_cast<Yazim *>(kullanici);
    const qint64 n = qint64(boy * adet);
    if (y->enFazla > 0 && y->alinan + n > y->enFazla) {
        y->fazla = true;
        return 0;
    }
    if (y->hedef->write(veri, n) != n) {
        y->yazilamadi = true;
        return 0;
    }
    y->alinan += n;
    return size_t(n);
}

int ilerlemeBildir(void *kullanici, curl_off_t toplam, curl_off_t alinan, curl_off_t, curl_off_t)
{
    auto *f = static_cast<const std::function<bool(qint64, qint64)> *>(kullanici);
    if (!*f)
        return 0;
    // libcurl reports an unknown total as 0, passed on as -1, and aborts on a nonzero return, so a
    // false answer becomes 1.
    return (*f)(qint64(alinan), toplam > 0 ? qint64(toplam) : -1) ? 0 : 1;
}

} // namespace

QString ftpAdresi(const FtpIstegi &i)
{
    if (i.sunucu.trimmed().isEmpty() || !adParcasiGecerli(i.klasor) || !adParcasiGecerli(i.dosya) || i.port <= 0
        || i.port > 65535)
        return {};
    QUrl u;
    u.setScheme(QStringLiteral("ftp"));
    u.setHost(i.sunucu.trimmed(), QUrl::StrictMode);
    if (!u.isValid() || u.host().isEmpty())
        return {};
    u.setPort(i.port);
    u.setPath(u'/' + i.klasor + u'/' + i.dosya);
    return u.isValid() ? QString::fromLatin1(u.toEncoded()) : QString();
}

QString ftpIndir(const FtpIstegi &i, QIODevice &hedef)
{
    const QString adres = ftpAdresi(i);
    if (adres.isEmpty())
        return QStringLiteral("Güncelleme sunucusunun adresi geçersiz: ") + i.sunucu;
    CURL *c = curl_easy_init();
    if (!c)
        return QStringLiteral("FTP bağlantısı hazırlanamadı");
    const QByteArray url = adres.toLatin1();
    const QByteArray kul = i.kullanici.toUtf8();
    const QByteArray sif = i.sifre.toUtf8();
    char hataMetni[CURL_ERROR_SIZE] = {0};
    Yazim y;
    y.hedef = &hedef;
    y.enFazla = i.enFazla;
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    // Keeps libcurl from using signals for timeouts, which is needed when the transfer runs on a
    // worker thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, hataMetni);
    // Passive: the client opens the data connection (EPSV, then PASV).
    curl_easy_setopt(c, CURLOPT_FTPPORT, nullptr);
    curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 1L);
    // The password goes encrypted when the server offers TLS.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    if (!i.kullanici.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, kul.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, sif.constData());
    }
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(i.baglantiSuresiMs));
    // Whole seconds: 10000 ms gives 10, while 500 ms would give 0 and is raised to 1.
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(qMax(1, i.baglantiSuresiMs / 1000)));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(i.durgunSureSn));
    // Refuses at the start when the server tells the size; yaz counts the bytes for when it does
    // not.
    if (i.enFazla > 0)
        curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(i.enFazla));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, yaz);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &y);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, ilerlemeBildir);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &i.ilerleme);
    // Progress reporting is off by default, and ilerlemeBildir would not be called.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);

    const CURLcode rc = curl_easy_perform(c);
    long kod = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &kod);
    curl_easy_cleanup(c);
    if (rc == CURLE_OK)
        return {};
    // The flags come before the other codes, since both refusals in yaz end as the same write
    // error in rc.
    if (y.fazla || rc == CURLE_FILESIZE_EXCEEDED)
        return QStringLiteral("%1 beklenenden büyük").arg(i.dosya);
    if (y.yazilamadi)
        return QStringLiteral("%1 diske yazılamadı").arg(i.dosya);
    if (rc == CURLE_ABORTED_BY_CALLBACK)
        return QStringLiteral("İndirme durduruldu");
    if (rc == CURLE_LOGIN_DENIED)
        return QStringLiteral("Güncelleme sunucusu girişi reddetti (%1)").arg(kod);
    if (rc == CURLE_REMOTE_ACCESS_DENIED)
        return QStringLiteral("Güncelleme sunucusunda \"%1\" klasörüne girilemedi").arg(i.klasor);
    if (rc == CURLE_REMOTE_FILE_NOT_FOUND)
        return QStringLiteral("%1 güncelleme sunucusunda yok").arg(i.dosya);
    const QString neden = hataMetni[0] ? QString::fromUtf8(hataMetni) : QString::fromUtf8(curl_easy_strerror(rc));
    return QStringLiteral("%1 indirilemedi: %2").arg(i.dosya, neden);
}

} // namespace bx::messaging
