#pragma once
// A small reader for the Excel 97 files of the program's own writer, for the
// round-trip fuzz target: the compound file's "Workbook" stream, its shared
// strings and the text and number cells of the first sheet. Anything it does
// not understand is an error (false), never a fault.
#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QString>

namespace bx::fuzz {

struct XlsCell {
    bool text = false;
    QString value;   // text cells
    double number{}; // number cells
    quint16 xf = 0;
};

struct XlsSheet {
    QString name;
    QHash<QPair<int, int>, XlsCell> cells; // (row, column)
};

bool readXls(const QByteArray &file, XlsSheet &sheet, QString *why = nullptr);

} // namespace bx::fuzz
