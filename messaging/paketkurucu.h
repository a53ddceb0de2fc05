#pragma once
// Installing an update package: a tar archive (gzip-compressed or not) of the
// program's folder. The archive is unpacked into a staging folder beside the
// installation, then each file replaces its old version, which is kept until
// every file is in place; any failure puts the old files back.
#include <QString>
#include <QStringList>

namespace bx::messaging {

struct PaketSiniri {
    int enFazlaOge = 20000;
    qint64 enFazlaBoyut = qint64(4) << 30; // unpacked bytes in all
};

// Unpacks `paket` into the empty folder `hedef`: regular files and folders
// only, every path inside the folder. Returns the files' relative paths.
// Throws bx::Error saying what is wrong (links, absolute or climbing paths,
// a damaged archive).
QStringList paketiAc(const QString &paket, const QString &hedef, const PaketSiniri &sinir = {});

// Puts the package's files into `kurulumKlasoru`. Throws bx::Error when
// anything fails; the folder is then as it was.
void paketiKur(const QString &paket, const QString &kurulumKlasoru, const PaketSiniri &sinir = {});

} // namespace bx::messaging
