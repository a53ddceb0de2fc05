#pragma once
// The printed documents of the accounts: the account statement, the aging
// report and the invoice, as band layouts of the report engine.
#include "db/rowset.h"
#include "report/report.h"

#include <QHash>
#include <QString>
#include <QVariant>

namespace bx::accounts {

// A result set as the rows of a report.
class RowSetRows : public report::Rows {
public:
    explicit RowSetRows(db::RowSetPtr rows) : m_rows(std::move(rows)) {}
    int count() const override { return m_rows ? m_rows->rowCount() : 0; }
    bool has(const QString &field) const override { return m_rows && m_rows->indexOf(field) >= 0; }
    QVariant value(int row, const QString &field) const override;

private:
    db::RowSetPtr m_rows;
};

using RaporDegerleri = QHash<QString, QVariant>;

// Statement rows (TARIH, BELGE_NO, ACIKLAMA, VADE_TARIHI, BORC, ALACAK,
// BAKIYE) with FirmaUnvan, CariKod, CariIsim, CariAdres, CariIL, CariILCE,
// CariTEL, ToplamBorc, ToplamAlacak and Bakiye.
report::Report ekstreRaporu(db::RowSetPtr rows, const RaporDegerleri &degerler);

// Aging rows (TARIH, FISNO, ACIKLAMA, VADE, TUTAR, GUN, TOPLAM) with
// FirmaUnvan, CariKod, CariIsim, CariAdres, CariIL, CariILCE, CariTEL, KOSUL,
// CariGun, BorcToplami and OdemeTarihi.
report::Report yaslandirmaRaporu(db::RowSetPtr rows, const RaporDegerleri &degerler);

// Invoice lines (STOK_KODU, STOK_ADI, STHAR_GCMIK, ISK1, STHAR_SATISK2,
// STRA_SATISK3, STRA_SATISK4, STHAR_BF, BRUT_TUTAR) with the header columns
// of the invoice as values and YaziIle.
report::Report faturaRaporu(db::RowSetPtr rows, const RaporDegerleri &degerler);

} // namespace bx::accounts
