#pragma once
// Spreadsheet export of lists: a list as the user sees it (xlsx), or every
// column of the data behind a list (Excel 97 xls).
#include <QString>

namespace bx::db {
class RowSet;
} // namespace bx::db

namespace bx::dialogs {
class Dialogs;
struct ListDef;
} // namespace bx::dialogs

namespace bx::accounts {

// Delphi display pattern -> Excel number format ("" stays the general format).
QString excelNumberFormat(const QString &delphiPattern);
// True for a date/time pattern ("dd.mm.yyyy"), false for a number pattern.
bool isDatePattern(const QString &delphiPattern);
// The file name with its extension replaced (or added): "a.xls" -> "a.xlsx".
QString changeFileExt(const QString &fileName, const QString &extension);

// All rows, visible columns in order, captions as headings, numbers and dates
// as values carrying the list's display formats. The target is replaced only
// by a complete file.
bool writeXlsx(const dialogs::ListDef &list, const QString &fileName, QString *error = nullptr);

// Asks for a file name and writes the list there as ".xlsx". False when
// cancelled or when the file could not be written (the user is told).
bool SaveToExcel(const dialogs::ListDef &list, dialogs::Dialogs &dialogs);

// Every data column under the data's column names, written as ".xls".
bool ExportViewToExcel(const db::RowSet &rows, const QString &fileName, QString *error = nullptr);

} // namespace bx::accounts
