/*
 * Writes lists to Excel files in two ways. SaveToExcel asks for a name and passes a list
 * definition to writeXlsx, which writes the visible columns with captions, widths and number
 * formats through libxlsxwriter. ExportViewToExcel writes a bare row set, all columns and no
 * display patterns, through XlsWorkbook. Both send each value through classify, which decides
 * whether the cell becomes text, number, date, boolean or blank. The pattern helpers turn the
 * program's display patterns into Excel format codes, with isDatePattern choosing between the date
 * and the number translation.
 */
#include "accounts/export.h"
#include "util/formats.h"

#include "accounts/biffwriter.h"
#include "db/values.h"
#include "dialogs/dialogs.h"
#include "db/rowset.h"
#include "dialogs/listdef.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <xlsxwriter.h>
#include <filesystem>
#include <system_error>

namespace bx::accounts {

namespace {

// Splits a pattern at ';' outside quoted text.
QString quoted(const QString &literal)
{
    // Nothing to quote; without this an empty literal would still pass through unchanged, but
    // callers rely on it when they flush with no text pending.
    if (literal.isEmpty()) return literal;
    static const QString plain = QStringLiteral("-+() ");
    // One character outside the plain set is enough to quote the whole literal, so " TL" becomes
    // the same text between double quotes. Quotes inside are removed because they would end the
    // quoted part early.
    for (const QChar c : literal)
        if (!plain.contains(c)) return u'"' + QString(literal).remove(u'"') + u'"';
    return literal;
}

// Rebuilds the digits of one number pattern in Excel's form. A comma anywhere asks for thousands
// grouping, so commas are taken out and a single one is put back in the place Excel expects.
QString numberMask(QString mask)
{
    const bool thousands = mask.contains(u',');
    mask.remove(u',');
    const int dot = int(mask.indexOf(u'.'));
    QString intPart = dot < 0 ? mask : mask.left(dot);
    const QString decPart = dot < 0 ? QString() : mask.mid(dot + 1);
    if (thousands) {
        while (intPart.size() < 4) intPart.prepend(u'#');
        // Three digits must stand after the comma, hence the padding to four. ",0.00" has the
        // integer part "0", padded to "###0" and then "#,##0", giving "#,##0.00".
        intPart.insert(intPart.size() - 3, u',');
    }
    // A point with nothing after it is dropped, so "0." becomes "0".
    return decPart.isEmpty() ? intPart : intPart + u'.' + decPart;
}

// Translates one section by collecting runs of mask characters and runs of literal text. Starting
// one kind flushes the other, so at most one of the two buffers holds anything and the output
// keeps the pattern's order. "0.00 TL" gives the mask 0.00 followed by the quoted literal " TL". A
// percent sign also ends up quoted, so Excel shows it without multiplying the value by 100.
QString numberSection(const QString &section)
{
    QString out, literal, mask;
    auto endLiteral = [&] { out += quoted(literal); literal.clear(); };
    auto endMask = [&] { if (!mask.isEmpty()) { out += numberMask(mask); mask.clear(); } };
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'\'' || c == u'"') {
            endMask();
            // A quote that is never closed takes the rest of the section as literal text.
            // Otherwise i is left on the closing quote and the loop steps past it.
            const int close = int(section.indexOf(c, i + 1));
            literal += section.mid(i + 1, (close < 0 ? section.size() : close) - i - 1);
            i = close < 0 ? int(section.size()) : close;
        } else if (QStringLiteral("0#.,").contains(c)
                   || ((c == u'E' || c == u'e') && !mask.isEmpty() && i + 1 < section.size()
                       && (section[i + 1] == u'+' || section[i + 1] == u'-'))) {
            endLiteral();
            mask += c;
            // E belongs to the mask only after a digit mask has begun and when a sign follows, as
            // in "0.00E+00"; the E of "EUR" stays text. The sign is taken along here, otherwise
            // the next round would treat it as a literal and split the exponent.
            if (c == u'E' || c == u'e') mask += section[++i];
        } else {
            endMask();
            literal += c;
        }
    }
    endMask();
    endLiteral();
    return out;
}

// Translates a date pattern letter by letter: "dd/mm/yyyy hh:nn" becomes "dd.mm.yyyy hh:mm".
// Unknown characters gather in literal and are written in double quotes, so Excel does not read
// them as codes.
QString dateFormat(const QString &pattern)
{
    QString out, literal;
    auto endLiteral = [&] { if (!literal.isEmpty()) { out += u'"' + literal + u'"'; literal.clear(); } };
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        const QChar l = c.toLower();
        const QString rest = pattern.mid(i).toLower();
        if (c == u'\'' || c == u'"') {
            const int close = int(pattern.indexOf(c, i + 1));
            literal += QString(pattern.mid(i + 1, (close < 0 ? pattern.size() : close) - i - 1)).remove(u'"');
            i = close < 0 ? int(pattern.size()) : close;
            continue;
        }
        // The morning and afternoon marks are tested before the single letters, since the m inside
        // them would otherwise be taken for a month. The index moves one less than the length of
        // the mark because the loop adds the last step.
        if (rest.startsWith(QLatin1String("ampm")) || rest.startsWith(QLatin1String("am/pm"))) {
            endLiteral();
            out += QLatin1String("AM/PM");
            i += rest.startsWith(QLatin1String("ampm")) ? 3 : 4;
        } else if (rest.startsWith(QLatin1String("a/p"))) {
            endLiteral();
            out += QLatin1String("A/P");
            i += 2;
        } else if (l == u'c') {
            endLiteral();
            // A single c stands for the complete date and time.
            out += QLatin1String("dd.mm.yyyy hh:mm:ss");
        } else if (l == u'n') {
            endLiteral();
            // Minutes are n in the pattern but m in Excel, which tells them from months by the
            // hours or seconds next to them.
            out += u'm';
        } else if (l == u'z') {
            endLiteral();
            // Each z becomes one zero, so "ss.zzz" turns into "ss.000", Excel's form for
            // milliseconds.
            out += u'0';
        } else if (QStringLiteral("dmyhs").contains(l)) {
            endLiteral();
            out += l;
        } else if (c == u'/') {
            endLiteral();
            out += u'.'; // the Turkish date separator
        } else if (QStringLiteral(".:-, ").contains(c)) {
            endLiteral();
            out += c;
        } else {
            literal += c;
        }
    }
    endLiteral();
    return out;
}

// Text from the embedded database that holds a date ("2026-12-31 10:00:00").
bool looksLikeDate(const QString &s)
{
    // Tests the shape only. "2026-13-45" matches too, which is why classify also checks that the
    // converted date is valid.
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}([ T]\\d{2}:\\d{2}(:\\d{2}(\\.\\d+)?)?)?$"));
    return iso.match(s).hasMatch();
}

// Goes by the stored type, not by whether the value could be converted, so digits held as a string
// are not numbers here. Bool is not listed either; classify handles it first.
bool isNumberType(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

// A cell value as the exporters see it.
struct Value {
    // Tells which field below holds the value: Number and Boolean both use number, the latter as 1
    // or 0, while Blank uses none.
    enum Kind {
        Blank,
        Text,
        Number,
        Date,
        Boolean
    } kind = Blank;
    QString text;
    double number = 0;
    QDateTime date;
};

// Decides the cell type from the value's own type first and looks into strings only afterwards.
// The pattern matters for strings alone.
Value classify(const QVariant &v, const QString &pattern)
{
    Value out;
    if (db::isNull(v)) return out;
    if (v.typeId() == QMetaType::Bool) {
        out.kind = Value::Boolean;
        out.number = v.toBool() ? 1 : 0;
        return out;
    }
    if (isNumberType(v)) {
        out.kind = Value::Number;
        out.number = v.toDouble();
        return out;
    }
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) {
        out.date = db::asDateTime(v);
        // An invalid date is left blank instead of being written as some arbitrary day.
        out.kind = out.date.isValid() ? Value::Date : Value::Blank;
        return out;
    }
    const QString s = v.toString();
    const bool datePattern = !pattern.isEmpty() && isDatePattern(pattern);
    // A string shaped like a date becomes a date whatever the pattern says; if it does not
    // convert, it goes on to the tests below.
    if (looksLikeDate(s.trimmed())) {
        out.date = db::asDateTime(s);
        if (out.date.isValid()) {
            out.kind = Value::Date;
            return out;
        }
    }
    // A string turns into a number only when the column has a number pattern. The code "0012"
    // stays text without one, keeping its zeros, but becomes 12 under "0.00". The conversion uses
    // the C locale, so "1,5" is not accepted and remains text.
    if (!pattern.isEmpty() && !datePattern) {
        bool ok = false;
        const double d = s.trimmed().toDouble(&ok);
        if (ok) {
            out.kind = Value::Number;
            out.number = d;
            return out;
        }
    }
    out.kind = Value::Text;
    out.text = s;
    return out;
}

QString defaultDateFormat(const QDateTime &d)
{
    // A time of exactly midnight counts as no time, so such values show the date alone.
    return d.time().msecsSinceStartOfDay() == 0 ? QStringLiteral("dd.mm.yyyy") : QStringLiteral("dd.mm.yyyy hh:mm:ss");
}

QString xlsxErrorText(lxw_error e)
{
    return QString::fromUtf8(lxw_strerror(e));
}

} // namespace

// A 0 or # outside quotes settles it as a number pattern at once, even if date letters came
// earlier. Quoted text is skipped, so the d in "0.00 'd'" has no say. A pattern with neither
// digits nor date letters, such as "TL", is not a date either.
bool isDatePattern(const QString &pattern)
{
    bool date = false;
    QChar quote;
    for (const QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') quote = c;
        else if (c == u'0' || c == u'#') return false;
        else if (QStringLiteral("dmyhnsc").contains(c.toLower())) date = true;
    }
    return date;
}

// An empty result means no format. Number patterns may have several sections, for instance for
// positive and negative values; each is translated alone and joined again, so "#,##0.00;-#,##0.00"
// comes out unchanged.
QString excelNumberFormat(const QString &pattern)
{
    if (pattern.isEmpty()) return QString();
    if (isDatePattern(pattern)) return dateFormat(pattern);
    QStringList out;
    for (const QString &s : util::formatSections(pattern)) out << numberSection(s);
    return out.join(u';');
}

QString changeFileExt(const QString &fileName, const QString &extension)
{
    const int slash = int(qMax(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\')));
    const int dot = int(fileName.lastIndexOf(u'.'));
    // A dot counts only after the last slash of either kind. "liste.xls" loses its ending, but in
    // "veri.2024/liste" the dot belongs to the folder and the new extension is simply appended.
    const QString base = dot > slash ? fileName.left(dot) : fileName;
    return base + u'.' + extension;
}

// Row 0 takes the captions, so the data starts at row 1 and the row limit is checked with one row
// added. On failure the target is left as it was and the reason goes to error when the caller gave
// one.
bool writeXlsx(const dialogs::ListDef &list, const QString &fileName, QString *error)
{
    auto fail = [&](const QString &why) {
        if (error) *error = why;
        return false;
    };
    const int rowCount = list.rows ? list.rows->rowCount() : 0;
    if (rowCount + 1 > LXW_ROW_MAX)
        return fail(QStringLiteral("Liste Excel'in satır sınırını aşıyor (%1 satır)").arg(rowCount));

    // These point into list.columns, which must not change while the export runs.
    QList<const dialogs::ListColumn *> columns;
    for (const dialogs::ListColumn &c : list.columns)
        if (c.visible) columns << &c;
    if (columns.size() > LXW_COL_MAX)
        return fail(QStringLiteral("Liste Excel'in sütun sınırını aşıyor"));

    const QFileInfo target(fileName);
    if (!target.absoluteDir().exists())
        return fail(QStringLiteral("Klasör bulunamadı : ") + target.absolutePath());
    // The workbook is written beside the target and takes its name only when complete.
    QTemporaryFile temp(target.absoluteDir().filePath(QStringLiteral(".") + target.fileName() + QStringLiteral(".XXXXXX")));
    if (!temp.open())
        return fail(temp.errorString());
    const QString tempName = temp.fileName();
    // Opening was needed only to create the file and obtain its unique name; libxlsxwriter opens
    // it again by that name. The object stays alive, and the early returns below leave the removal
    // to its destructor.
    temp.close();

    lxw_workbook *wb = workbook_new(QFile::encodeName(tempName).constData());
    if (!wb)
        return fail(QStringLiteral("Dosya oluşturulamadı : ") + fileName);
    lxw_worksheet *ws = workbook_add_worksheet(wb, nullptr);
    lxw_format *heading = workbook_add_format(wb);
    format_set_bold(heading);
    QHash<QString, lxw_format *> formats;
    // Creates one workbook format per distinct code and reuses it for later cells, rather than
    // adding one per cell. A null result means the default format. The pointers belong to the
    // workbook and end with workbook_close.
    auto numFormat = [&](const QString &code) -> lxw_format * {
        if (code.isEmpty()) return nullptr;
        auto it = formats.constFind(code);
        if (it != formats.constEnd()) return *it;
        lxw_format *f = workbook_add_format(wb);
        format_set_num_format(f, code.toUtf8().constData());
        formats.insert(code, f);
        return f;
    };

    lxw_error rc = LXW_NO_ERROR;
    // Keeps the first error, since later ones may only follow from it.
    auto keep = [&](lxw_error e) { if (rc == LXW_NO_ERROR && e != LXW_NO_ERROR) rc = e; };
    QVector<int> sourceIndex;
    for (int c = 0; c < columns.size(); ++c) {
        const dialogs::ListColumn &col = *columns[c];
        // A field the rows do not have gets -1; its column keeps the caption but its cells stay
        // empty.
        sourceIndex << (list.rows ? list.rows->indexOf(col.field) : -1);
        // The list width is divided by 7 for Excel's character-based width, with 4 as the least:
        // 130 gives about 18.6, while 14 would give 2 and is raised to 4.
        keep(worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), qMax(4.0, col.width / 7.0), nullptr));
        // Text is cut to the most characters an Excel cell can hold; the library refuses longer
        // strings with an error.
        keep(worksheet_write_string(ws, 0, lxw_col_t(c), col.caption.left(32767).toUtf8().constData(), heading));
    }
    for (int r = 0; r < rowCount && rc == LXW_NO_ERROR; ++r) {
        for (int c = 0; c < columns.size(); ++c) {
            if (sourceIndex[c] < 0) continue;
            const dialogs::ListColumn &col = *columns[c];
            const Value v = classify(list.rows->at(r, sourceIndex[c]), col.format);
            const lxw_row_t row = lxw_row_t(r + 1);
            switch (v.kind) {
            case Value::Blank: break;
            case Value::Text:
                keep(worksheet_write_string(ws, row, lxw_col_t(c), v.text.left(32767).toUtf8().constData(), nullptr));
                break;
            case Value::Boolean:
                keep(worksheet_write_boolean(ws, row, lxw_col_t(c), int(v.number), nullptr));
                break;
            case Value::Number: {
                // A number under a date pattern is written without a format, otherwise Excel would
                // show it as a calendar day.
                const QString code = isDatePattern(col.format) ? QString() : excelNumberFormat(col.format);
                keep(worksheet_write_number(ws, row, lxw_col_t(c), v.number, numFormat(code)));
                break;
            }
            case Value::Date: {
                // The reverse case: a date under a number pattern, or under none, gets the default
                // date format, otherwise its bare serial number would show.
                const QString code = isDatePattern(col.format) ? excelNumberFormat(col.format) : defaultDateFormat(v.date);
                const QDate d = v.date.date();
                const QTime t = v.date.time();
                // Seconds are fractional here, so 30 seconds and 250 milliseconds become 30.25.
                lxw_datetime dt{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
                keep(worksheet_write_datetime(ws, row, lxw_col_t(c), &dt, numFormat(code)));
                break;
            }
            }
        }
    }
    // Must run after a failed write as well, because it frees the workbook with its formats. It is
    // also the step that writes the file, so its own error counts.
    keep(workbook_close(wb));
    if (rc != LXW_NO_ERROR) {
        QFile::remove(tempName);
        return fail(xlsxErrorText(rc));
    }
    std::error_code ec;
    // Source and target are in the same folder, so this is a plain rename, and it replaces an
    // existing file of that name.
    std::filesystem::rename(QFile::encodeName(tempName).toStdString(), QFile::encodeName(target.absoluteFilePath()).toStdString(), ec);
    if (ec) {
        QFile::remove(tempName);
        return fail(QStringLiteral("Dosya yazılamadı : ") + fileName);
    }
    return true;
}

// Cancelling the dialog returns false without a message. Whatever extension was chosen is replaced
// by xlsx, the format writeXlsx produces.
bool SaveToExcel(const dialogs::ListDef &list, dialogs::Dialogs &dialogs)
{
    const QString chosen = dialogs.saveFileName(QStringLiteral("Excel'e Aktar"), QStringLiteral("Excel  (*.xls)"));
    if (chosen.isEmpty())
        return false;
    const QString fileName = changeFileExt(chosen, QStringLiteral("xlsx"));
    QString error;
    bool ok;
    {
        // The block ends the wait state before the warning below can appear.
        dialogs::WaitScope wait(dialogs);
        ok = writeXlsx(list, fileName, &error);
    }
    if (!ok)
        dialogs.uyari(QStringLiteral("Excel dosyası yazılamadı.\n") + error, dialogs::UyariTip::Dikkat);
    return ok;
}

// Headings are the field names of the row set, as there is no list definition to supply captions.
bool ExportViewToExcel(const db::RowSet &rows, const QString &fileName, QString *error)
{
    const QString path = changeFileExt(fileName, QStringLiteral("xls"));
    // The heading takes one of the 65536 rows, so 65535 data rows still fit; the message names
    // that lower number. Passing this check also keeps every position used below inside the sheet.
    if (rows.rowCount() + 1 > XlsWorkbook::kMaxRows || rows.columnCount() > XlsWorkbook::kMaxColumns) {
        if (error)
            *error = QStringLiteral("Excel 97 dosyası en çok %1 satır ve %2 sütun alır; liste %3 satır, %4 sütun.")
                         .arg(XlsWorkbook::kMaxRows - 1)
                         .arg(XlsWorkbook::kMaxColumns)
                         .arg(rows.rowCount())
                         .arg(rows.columnCount());
        return false;
    }
    XlsWorkbook book;
    for (int c = 0; c < rows.columnCount(); ++c)
        book.setText(0, c, rows.columns()[c]);
    for (int r = 0; r < rows.rowCount(); ++r) {
        for (int c = 0; c < rows.columnCount(); ++c) {
            // With an empty pattern, strings of digits stay text; only strings shaped like dates
            // are still converted.
            const Value v = classify(rows.at(r, c), QString());
            switch (v.kind) {
            case Value::Blank: break;
            case Value::Text: book.setText(r + 1, c, v.text); break;
            case Value::Number:
            // Booleans have no cell type in XlsWorkbook and are written as 1 or 0.
            case Value::Boolean: book.setNumber(r + 1, c, v.number); break;
            case Value::Date: book.setDate(r + 1, c, v.date); break;
            }
        }
    }
    return book.save(path, error);
}

} // namespace bx::accounts
