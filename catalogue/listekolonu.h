#pragma once
// Column helpers shared by the catalogue's smaller lists.
#include "catalogue/sonucgrid.h"
#include "dialogs/listdef.h"

#include <QString>

namespace bx::catalogue {

inline const QString kAdetBicimi = QStringLiteral(",0.;-,0.");
inline const QString kTutarBicimi = QStringLiteral(",0.00;-,0.00");

inline dialogs::ListColumn kolon(const QString &alan, const QString &baslik, int genislik = 90, const QString &bicim = {},
                                 dialogs::Align hiza = dialogs::Align::Left)
{
    dialogs::ListColumn c;
    c.field = alan;
    c.caption = baslik;
    c.width = genislik;
    c.format = bicim;
    c.align = hiza;
    return c;
}

// A stock-status column: the icon of each code and, for a customer, its hint.
inline dialogs::ListColumn durumKolonu(const QString &alan, const QString &baslik)
{
    dialogs::ListColumn c = kolon(alan, baslik, 60, {}, dialogs::Align::Center);
    for (const char *k : {"1VAR", "2KRT", "3YOL", "3ARA", "3MAL", "4SU", "5YOK"})
        c.iconMap.insert(QLatin1String(k), stokDurumIkon(QLatin1String(k)));
    return c;
}

// The picture mark of a product list.
inline dialogs::ListColumn resimKolonu(const QString &baslik = QStringLiteral("Resim"))
{
    dialogs::ListColumn c = kolon(QStringLiteral("IMG"), baslik, 42, {}, dialogs::Align::Center);
    c.iconMap.insert(QStringLiteral("1"), QStringLiteral(":/icons/katalog/resim"));
    return c;
}

} // namespace bx::catalogue
