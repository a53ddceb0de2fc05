#include "accounts/hesaportak.h"

#include "db/values.h"
#include "settings/properties.h"
#include "signin/programuser.h"
#include "util/inifile.h"

namespace bx::accounts {

ListColumn kolon(const QString &field, const QString &caption, int width, const QString &format, Align align)
{
    ListColumn c;
    c.field = field;
    c.caption = caption;
    c.width = width;
    c.format = format;
    c.align = align;
    return c;
}

ListColumn tutarKolonu(const QString &field, const QString &caption, int width)
{
    return kolon(field, caption, width, kTutarBicimi, Align::Right);
}

ListColumn tarihKolonu(const QString &field, const QString &caption, int width)
{
    return kolon(field, caption, width, kTarihBicimi);
}

void altToplam(ListDef &list, const QString &field, const QString &format, FooterKind kind)
{
    if (ListColumn *c = list.column(field)) {
        c->footer = kind;
        c->footerFormat = format;
    }
}

HesapAdresleri hesapAdresleri(const TProperties &p)
{
    const QString file = p.settingsFile();
    HesapAdresleri a;
    a.eBelge = iniRead(file, QStringLiteral("Web"), QStringLiteral("EBelge"), QStringLiteral("https://ebelge.bexora.com.tr"));
    a.kargo = iniRead(file, QStringLiteral("Web"), QStringLiteral("Kargo"), QStringLiteral("https://kargotakip.bexora.com.tr"));
    a.kargoMusteriNo = iniRead(file, QStringLiteral("Web"), QStringLiteral("KargoMusteriNo"));
    a.musteriId = p.MusteriID;
    return a;
}

QString eBelgeAdresi(const HesapAdresleri &a, const QString &uuid, const QString &tip)
{
    QString base = a.eBelge;
    while (base.endsWith(u'/')) base.chop(1);
    return base + QStringLiteral("/home/index?MusteriId=") + a.musteriId + QStringLiteral("&uuid=") + uuid
           + QStringLiteral("&Tip=") + tip;
}

QVariant plasiyerFiltresi(const TProgramUser &u)
{
    return u.CariPlasiyerKodu.isEmpty() ? QVariant() : QVariant(u.CariPlasiyerKodu);
}

QVariant hucre(const RowSet &rows, int row, const QString &field)
{
    const int c = rows.indexOf(field);
    if (c < 0 || row < 0 || row >= rows.rowCount()) return {};
    return rows.at(row, c);
}

QDate tarihOku(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    return db::asDateTime(v).date();
}

} // namespace bx::accounts
