/*
 * Serves translated texts to Qt from one section of an INI file. yukle reads the whole file into
 * maps by section, finds the language's name by its number in the "diller" section and keeps that
 * language's map, in which translate then looks texts up. dilDosyasiYukle loads language 1 and
 * installs the translator if the load succeeded.
 */
#include "messaging/dildosyasi.h"

#include "util/error.h"
#include "dialogs/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

namespace bx::messaging {

const QString DilDosyasi::kDosyaAdi = QStringLiteral("DElsttrk.ini");

DilDosyasi::DilDosyasi(QObject *parent) : QTranslator(parent) {}

namespace {

// Goes left to right once, so an escaped backslash before an n gives a backslash and an n, not a
// line break. Unknown escapes and a lone backslash at the end stay as they are.
QString cozumle(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'\\' && i + 1 < s.size()) {
            const QChar c = s[i + 1];
            if (c == u'n') {
                out += u'\n';
                ++i;
                continue;
            }
            if (c == u't') {
                out += u'\t';
                ++i;
                continue;
            }
            if (c == u'\\') {
                out += u'\\';
                ++i;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

} // namespace

void DilDosyasi::yukle(const QString &dosya, int dil)
{
    QFile f(dosya);
    if (!f.exists())
        throw util::Error(QStringLiteral("Dil dosyası bulunamadı: ") + QDir::toNativeSeparators(dosya));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw util::Error(QStringLiteral("Dil dosyası okunamadı: ") + QDir::toNativeSeparators(dosya) + QStringLiteral(" (")
                          + f.errorString() + u')');
    QHash<QString, QHash<QString, QString>> bolumler;
    QString bolum;
    const QStringList satirlar = QString::fromUtf8(f.readAll()).split(u'\n');
    for (QString satir : satirlar) {
        satir = satir.trimmed();
        if (satir.isEmpty() || satir.startsWith(u';') || satir.startsWith(u'#'))
            continue;
        if (satir.startsWith(u'[') && satir.endsWith(u']')) {
            bolum = satir.mid(1, satir.size() - 2).trimmed().toLower();
            // Creates the section even if no entries follow, so a language without texts is still
            // found below.
            bolumler[bolum];
            continue;
        }
        const qsizetype esit = satir.indexOf(u'=');
        if (esit <= 0 || bolum.isEmpty())
            continue;
        // Trimmed before decoding, so a \n written at the end of a text is kept.
        bolumler[bolum].insert(cozumle(satir.left(esit).trimmed()), cozumle(satir.mid(esit + 1).trimmed()));
    }
    const QString ad = bolumler.value(QStringLiteral("diller")).value(QString::number(dil));
    if (ad.isEmpty())
        throw util::Error(QStringLiteral("Dil dosyasında %1 numaralı dil yok: ").arg(dil) + QDir::toNativeSeparators(dosya));
    // Section names were lowered when read, so the name is lowered too: "1=Deutsch" leads to
    // [deutsch].
    const auto it = bolumler.constFind(ad.toLower());
    if (it == bolumler.constEnd())
        throw util::Error(QStringLiteral("Dil dosyasında \"%1\" bölümü yok: ").arg(ad) + QDir::toNativeSeparators(dosya));
    // Set after the last throw, so a failed load keeps the language loaded before.
    m_dil = ad;
    m_ceviriler = it.value();
}

QString DilDosyasi::translate(const char *context, const char *sourceText, const char *, int) const
{
    if (!sourceText || m_ceviriler.isEmpty())
        return QString();
    // Keys have the form context|text; a missing one gives a null string, and Qt then falls back
    // to other translators or the source text.
    return m_ceviriler.value(QString::fromUtf8(context ? context : "") + u'|' + QString::fromUtf8(sourceText));
}

bool dilDosyasiYukle(DilDosyasi &dil, const QString &klasor, dialogs::Dialogs &dialogs)
{
    try {
        dil.yukle(QDir(klasor).filePath(DilDosyasi::kDosyaAdi), 1);
    } catch (const std::exception &e) {
        dialogs.uyari(QStringLiteral("Hata : ") + QString::fromUtf8(e.what()), int(dialogs::UyariTip::Dikkat));
        return false;
    }
    // Qt keeps a pointer to dil, not a copy, so dil must live as long as its texts are wanted.
    if (auto *app = QCoreApplication::instance())
        app->installTranslator(&dil);
    return true;
}

} // namespace bx::messaging
