#pragma once
// Fetching one file from an FTP server (libcurl, passive mode): bounded in
// size and time, with progress and cancel.
#include <QString>
#include <functional>

class QIODevice;

namespace bx::messaging {

struct FtpIstegi {
    QString sunucu;
    int port = 21;
    QString klasor; // one folder under the server's root
    QString dosya;
    QString kullanici; // empty: anonymous
    QString sifre;
    int baglantiSuresiMs = 10000; // connecting and the server's answers
    int durgunSureSn = 30;        // a transfer without progress this long fails
    qint64 enFazla = 0;           // > 0: a longer file fails
    // (received, total or -1); false cancels.
    std::function<bool(qint64, qint64)> ilerleme;
};

// The address the request reads ("ftp://host:21/folder/file"); empty when the
// host, folder or file name cannot be one.
QString ftpAdresi(const FtpIstegi &istek);

// Writes the file into `hedef`. Returns empty text on success, otherwise what
// went wrong, in Turkish, with the server's or the library's reason.
QString ftpIndir(const FtpIstegi &istek, QIODevice &hedef);

} // namespace bx::messaging
