/*
 * Holds the helpers the account pages share: list column builders, the e-document and cargo
 * addresses, the representative filter and tolerant reading of row values. The addresses are read
 * once into a HesapAdresleri, which callers then pass on to the functions that build links.
 */
#include "accounts/hesaportak.h"

#include "db/values.h"
#include "settings/properties.h"
#include "signin/programuser.h"
#include "util/inifile.h"

namespace bx::accounts {

dialogs::ListColumn kolon(const QString &field, const QString &caption, int width, const QString &format, dialogs::Align align)
{
    dialogs::ListColumn c;
    c.field = field;
    c.caption = caption;
    c.width = width;
    c.format = format;
    c.align = align;
    return c;
}

dialogs::ListColumn tutarKolonu(const QString &field, const QString &caption, int width)
{
    return kolon(field, caption, width, kTutarBicimi, dialogs::Align::Right);
}

dialogs::ListColumn tarihKolonu(const QString &field, const QString &caption, int width)
{
    return kolon(field, caption, width, kTarihBicimi);
}

// The column must already be in the list; for a field that is not there the call changes nothing
// and reports nothing.
void altToplam(dialogs::ListDef &list, const QString &field, const QString &format, dialogs::FooterKind kind)
{
    if (dialogs::ListColumn *c = list.column(field)) {
        c->footer = kind;
        c->footerFormat = format;
    }
}

HesapAdresleri hesapAdresleri(const settings::TProperties &p)
{
    const QString file = p.settingsFile();
    // The two base addresses fall back on defaults when the settings file has no entry. musteriId
    // comes from the properties object, not from the [Web] section.
    HesapAdresleri a;
    a.eBelge = util::iniRead(file, QStringLiteral("Web"), QStringLiteral("EBelge"), QStringLiteral("https://ebelge.bexora.com.tr"));
    a.kargo = util::iniRead(file, QStringLiteral("Web"), QStringLiteral("Kargo"), QStringLiteral("https://kargotakip.bexora.com.tr"));
    a.kargoMusteriNo = util::iniRead(file, QStringLiteral("Web"), QStringLiteral("KargoMusteriNo"));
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

QVariant plasiyerFiltresi(const signin::TProgramUser &u)
{
    return u.CariPlasiyerKodu.isEmpty() ? QVariant() : QVariant(u.CariPlasiyerKodu);
}

QVariant hucre(const db::RowSet &rows, int row, const QString &field)
{
    const int c = rows.indexOf(field);
    // indexOf gives a negative index for an unknown column, so it has to be tested before the cell
    // is read.
    if (c < 0 || row < 0 || row >= rows.rowCount()) return {};
    return rows.at(row, c);
}

QDate tarihOku(const QVariant &v)
{
    // A plain date is returned as it is; other values are converted to a date and time first, and
    // the time of day is dropped.
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    return db::asDateTime(v).date();
}

} // namespace bx::accounts
