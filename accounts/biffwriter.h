#pragma once
// A one-sheet Excel 97 workbook (BIFF8 records in a compound file), written
// by our own code: text as shared UTF-16 strings, numbers, and dates as
// serial numbers carrying a date format.
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVector>

namespace bx::accounts {

class XlsWorkbook {
public:
    static constexpr int kMaxRows = 65536; // rows of a BIFF8 sheet, headings included
    static constexpr int kMaxColumns = 256;
    static constexpr int kMaxText = 32767; // characters of one cell

    explicit XlsWorkbook(QString sheetName = QStringLiteral("Sayfa1"));

    // Cells outside the sheet's limits are refused (false).
    bool setText(int row, int col, const QString &text);
    bool setNumber(int row, int col, double value);
    // Dates before 1900 have no serial number; they are written as text.
    bool setDate(int row, int col, const QDateTime &value);

    int rowCount() const { return int(m_rows.size()); }

    // The whole file.
    QByteArray toBytes() const;
    // Written to a temporary file that replaces the target only when complete.
    bool save(const QString &path, QString *error = nullptr) const;

private:
    enum class Kind : quint8 {
        Empty,
        Text,
        Number,
        Date,
        DateTime
    };
    struct Cell {
        Kind kind = Kind::Empty;
        double number = 0;
        int text = -1; // index into m_strings
    };
    Cell *cell(int row, int col);
    QByteArray workbookStream() const;

    QString m_sheetName;
    QVector<QVector<Cell>> m_rows;
    QVector<QString> m_strings;
    QHash<QString, int> m_stringIndex;
    int m_textCells = 0;
    int m_columns = 0;
};

// The BIFF8 workbook stream packed into a compound file (version 3, 512-byte sectors).
QByteArray compoundFile(const QByteArray &workbookStream);

} // namespace bx::accounts
