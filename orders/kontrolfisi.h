#pragma once
// The company's own control sheet of a delivery note ("S İ P A R İ Ş  K O N T R O L
// F İ Ş İ"): the note's customer, representative, the orders it delivers and
// their notes, and one line per stock with its rack and the balance before
// the note. Read from the ERP tables on the ERP connection; printed on the
// report engine.
#include "db/rowset.h"
#include "report/report.h"

#include <QDateTime>
#include <QString>

namespace bx::dialogs {
class Dialogs;
}
namespace bx::db {
class Connection;
}

namespace bx::orders {

class KontrolFisi {
public:
    KontrolFisi(db::Connection &netsis, dialogs::Dialogs &dialogs, QString yazdiran);

    // False after "Sipariş bulunamadı tekrar kontrol ediniz..." when the note
    // is not there.
    bool yukle(const QString &fatirsNo, const QString &cariKod);
    QVariant baslik(const QString &field) const;
    db::RowSetPtr satirlar() const { return m_satirlar; }
    QString siparisNumaralari() const { return m_siparisler; }
    QString siparisTarihi() const { return m_siparisTarihi; }
    QString yazdiran() const { return m_yazdiran; }

    // The band layout, A4 portrait, "Sayfa N / M" at the foot of every page.
    report::Report rapor(const QDateTime &basimZamani = QDateTime::currentDateTime()) const;

private:
    db::Connection &m_c;
    dialogs::Dialogs &m_dialogs;
    QString m_yazdiran;
    db::RowSetPtr m_baslik;
    db::RowSetPtr m_satirlar;
    QString m_siparisler;
    QString m_siparisTarihi;
};

} // namespace bx::orders
