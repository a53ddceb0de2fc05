#pragma once
// Small network checks; each is bounded by its timeout and never throws.
#include <QByteArray>
#include <QString>

namespace bx::util {

// True when the address answers with status 200 or 302 (redirects are not
// followed). An address without "http://" or "https://" gets "http://" in
// front; only http and https are tried. Any failure gives false.
bool webAddressOk(const QString &url, int timeoutMs = 5000);

// The body of an http or https address that answers 200 within the timeout;
// empty otherwise (redirects are not followed).
QByteArray download(const QString &url, int timeoutMs = 10000);

// True when a TCP connection to host:port opens; it is closed at once.
bool tcpReachable(const QString &host, int port, int timeoutMs = 3000);

} // namespace bx::util
