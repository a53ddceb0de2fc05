#pragma once
// The lookup builder: one definition per lookup kind (source, columns, key,
// sort, focus, width); it builds the search statement, runs it on the
// ordering database and asks the lookup dialog for a key.
#include "dialogs/dialogs.h"
#include "dialogs/listdef.h"

#include <QString>
#include <QStringList>

namespace bx::db {
class Connection;
} // namespace bx::db

namespace bx::dialogs {

enum TRehberListType {
    rbCari,
    rbStok,
    rbPlsAcikSepet,
    rbTumAcikSepet,
    rbMusteriAcikSepet,
    rbBekleyenSip,
    rbMusteriSiparis,
    rbMuadil,
    rbTamamlayici,
    rbMusteri,
    rbMarka
};

// What one lookup kind reads and shows.
struct RehberTanim {
    QString kindName; // "rbCari" ...
    QString caption;
    QString source; // ends in "where 1=1"
    QString keyField;
    QList<ListColumn> columns;
    QString sort;       // empty: none
    QString focusField; // matched exactly against the column fields
    int width = 0;
};

class TRehber {
public:
    TRehber(bx::db::Connection &db, Dialogs &dialogs);

    static RehberTanim definition(TRehberListType kind);
    static QString kindName(TRehberListType kind);

    // Statement lines of one search: texts hold one search text per column
    // (missing or empty: no condition); restrictions are condition fragments
    // that each bring their own " AND".
    static QStringList searchLines(const RehberTanim &def, const QStringList &texts,
                                   const QStringList &restrictions);

    // Runs one search for the kind.
    db::RowSetPtr search(TRehberListType kind, const QStringList &texts,
                         const QStringList &restrictions = {}) const;

    // Shows the lookup dialog; returns the chosen key, empty when nothing was
    // chosen. `mandatory` changes nothing: the user may always cancel.
    QString RehberCreate(TRehberListType kind, bool mandatory = false,
                         const QStringList &restrictions = {});
    bool RehberCreate(TRehberListType kind, bool mandatory, QString &result,
                      const QStringList &restrictions = {})
    {
        result = RehberCreate(kind, mandatory, restrictions);
        return !result.isEmpty();
    }

    // The list shown by the last RehberCreate (rows of its searches included).
    const ListDef &list() const { return m_list; }

private:
    bx::db::Connection &m_db;
    Dialogs &m_dialogs;
    ListDef m_list;
};

} // namespace bx::dialogs
