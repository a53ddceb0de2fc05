/*
 * Holds helpers for the subjects: running plain SQL, writing times as text, folding Turkish
 * letters to ASCII, and drawing and encoding small pictures. Failures surface in two ways, as
 * exec() throws while encodeImage() returns an empty array.
 */
#include "embedded/demo/generator.h"

#include <QBuffer>
#include <QColor>
#include <QPainter>
#include <QTime>

namespace bx::embedded::demo {

void exec(sqlite3 *db, const char *sql)
{
    char *err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : "?");
        // SQLite allocated the message, so it is copied into msg first and freed before the throw
        // leaves the function.
        sqlite3_free(err);
        throw db::DbError(QStringLiteral("Demo verisi yazılamadı: ") + msg);
    }
}

QString dateTimeText(const QDate &d, int secondsOfDay)
{
    // 45000 seconds gives 12:30:00. QTime wraps at 86400, so larger values land on the same date
    // again.
    return d.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + QTime(0, 0).addSecs(secondsOfDay).toString(QStringLiteral("HH:mm:ss"));
}

QString asciiFold(const QString &s)
{
    QString out;
    for (QChar ch : s) {
        switch (ch.unicode()) {
        case u'ç':
        case u'Ç': out += u'c'; break;
        case u'ğ':
        case u'Ğ': out += u'g'; break;
        // All four forms of i become a plain i, so "Işık" turns into "isik".
        case u'ı':
        case u'I':
        case u'İ':
        case u'i': out += u'i'; break;
        case u'ö':
        case u'Ö': out += u'o'; break;
        case u'ş':
        case u'Ş': out += u's'; break;
        case u'ü':
        case u'Ü': out += u'u'; break;
        default: out += ch.toLower();
        }
    }
    return out;
}

QByteArray encodeImage(const QImage &img, const char *format)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    if (!img.save(&buf, format, 80)) return QByteArray();
    return bytes;
}

QImage drawPicture(Rng &rng, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    // Separate variables fix the order of the draws; as function arguments their order would be up
    // to the compiler.
    const int h1 = rng.below(360), s1 = 60 + rng.below(120), v1 = 180 + rng.below(70);
    const int h2 = rng.below(360), s2 = 120 + rng.below(120), v2 = 80 + rng.below(120);
    const QColor a = QColor::fromHsv(h1, s1, v1);
    const QColor b = QColor::fromHsv(h2, s2, v2);
    img.fill(a);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(b.darker(150), 2));
    p.setBrush(b);
    const int shapes = 2 + rng.below(3);
    for (int i = 0; i < shapes; ++i) {
        const QRect r{rng.below(w / 2), rng.below(h / 2), w / 4 + rng.below(w / 2), h / 4 + rng.below(h / 2)};
        if (rng.chance(0.5)) p.drawEllipse(r);
        else p.drawRoundedRect(r, 4, 4);
        p.setBrush(b.lighter(120 + rng.below(60)));
    }
    // The painter has to let go of the image before it is returned.
    p.end();
    return img;
}

} // namespace bx::embedded::demo
