/*
 * Three independent checks, each blocking the calling thread until it has an answer or its time
 * runs out. The two HTTP ones set up a new curl handle for each call and differ in the write
 * callback: one refuses the body, the other collects it. The third opens a bare TCP socket. A
 * failure comes back as false or as empty bytes, without its cause.
 */
#include "util/netcheck.h"

#include <QTcpSocket>
#include <curl/curl.h>
#include <mutex>

namespace bx::util {
namespace {

// Must run before curl_easy_init; call_once keeps two threads from setting up curl's global state
// at the same time.
void initCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Only the status matters: the body is refused at its first byte, which ends
// the transfer without waiting for a large page.
size_t refuseBody(char *, size_t, size_t, void *) { return 0; }

size_t appendBody(char *data, size_t size, size_t n, void *target)
{
    // Returning less than size * n would make curl abort the transfer.
    static_cast<QByteArray *>(target)->append(data, qsizetype(size * n));
    return size * n;
}

} // namespace

bool webAddressOk(const QString &url, int timeoutMs)
{
    QString address = url.trimmed();
    if (address.isEmpty())
        return false;
    const QString lower = address.toLower();
    if (!lower.contains(QLatin1String("https://")) && !lower.contains(QLatin1String("http://")))
        address.prepend(QLatin1String("http://"));

    initCurl();
    CURL *curl = curl_easy_init();
    if (!curl)
        return false;
    const QByteArray target = address.toUtf8();
    curl_slist *headers = nullptr;
    headers = curl_slist_append(headers, "Cache-Control: no-cache");
    headers = curl_slist_append(headers, "Pragma: no-cache");
    curl_easy_setopt(curl, CURLOPT_URL, target.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "InetURL:/1.0");
    // curl keeps a pointer to this list, so it is freed only after the transfer.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // curl takes 0 as "no limit", so zero and negative values become 1 ms.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs > 0 ? timeoutMs : 1));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, refuseBody);
    const CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    // With refuseBody, a page that has a body ends in CURLE_WRITE_ERROR and one without in
    // CURLE_OK. After any other result status stays 0.
    if (rc == CURLE_OK || rc == CURLE_WRITE_ERROR)
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return status == 200 || status == 302;
}

QByteArray download(const QString &url, int timeoutMs)
{
    QByteArray body;
    initCurl();
    CURL *curl = curl_easy_init();
    if (!curl)
        return body;
    const QByteArray target = url.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, target.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs > 0 ? timeoutMs : 1));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    long status = 0;
    if (curl_easy_perform(curl) == CURLE_OK)
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    // A transfer cut off midway leaves status at 0, so its partial bytes are dropped here too.
    if (status != 200)
        body.clear();
    return body;
}

bool tcpReachable(const QString &host, int port, int timeoutMs)
{
    // The range is checked before the cast to quint16, which would turn 65537 into 1.
    if (host.trimmed().isEmpty() || port < 1 || port > 65535)
        return false;
    QTcpSocket socket;
    socket.connectToHost(host.trimmed(), static_cast<quint16>(port));
    const bool ok = socket.waitForConnected(timeoutMs > 0 ? timeoutMs : 1);
    socket.abort();
    return ok;
}

} // namespace bx::util
