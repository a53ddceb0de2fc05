#pragma once
// Small pieces the account pages share: list columns, the addresses of the
// e-document portal and the cargo carrier, the representative filter.
#include "dialogs/dialogs.h"
#include "db/rowset.h"
#include "dialogs/listdef.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace bx::settings {
class TProperties;
}
namespace bx::signin {
class TProgramUser;
}

namespace bx::accounts {

inline const QString kTutarBicimi = QStringLiteral(",0.00;-,0.00");
inline const QString kTamsayiBicimi = QStringLiteral(",0.;-,0.");
inline const QString kAltBicim = QStringLiteral("#,###.##");
inline const QString kTarihBicimi = QStringLiteral("dd.mm.yyyy");

// A list column: amounts are right-aligned.
dialogs::ListColumn kolon(const QString &field, const QString &caption, int width = 100, const QString &format = {},
                          dialogs::Align align = dialogs::Align::Left);
dialogs::ListColumn tutarKolonu(const QString &field, const QString &caption, int width = 100);
dialogs::ListColumn tarihKolonu(const QString &field, const QString &caption, int width = 80);
// Adds a footer sum (or count) to the column of `field`.
void altToplam(dialogs::ListDef &list, const QString &field, const QString &format = kAltBicim, dialogs::FooterKind kind = dialogs::FooterKind::Sum);

// Addresses the account pages open. The portal and the carrier are the
// distributor's; they are kept in the settings file, section [Web].
struct HesapAdresleri {
    QString eBelge;         // e-document portal base address
    QString kargo;          // cargo carrier's tracking host
    QString kargoMusteriNo; // the distributor's customer number at the carrier
    QString musteriId;      // the distributor's identifier at the e-document service
};
HesapAdresleri hesapAdresleri(const settings::TProperties &p);

// The e-document viewer's address of one document.
QString eBelgeAdresi(const HesapAdresleri &a, const QString &uuid, const QString &tip);

// The representative filter: the signed-in user's customer-representative
// code, or NULL when there is none.
QVariant plasiyerFiltresi(const signin::TProgramUser &u);

// The warning dialog with a kind.
inline void uyar(dialogs::Dialogs &d, const QString &text, dialogs::UyariTip tip) { d.uyari(text, int(tip)); }

// The value of a column of one row; invalid when the row or column is missing.
QVariant hucre(const db::RowSet &rows, int row, const QString &field);

// A date of the database read as a date (text or date value).
QDate tarihOku(const QVariant &v);

} // namespace bx::accounts
