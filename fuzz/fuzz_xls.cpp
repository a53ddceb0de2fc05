// The Excel 97 writer: a workbook built from any sequence of cell writes
// reads back, cell by cell, as the last write to each cell left it (texts
// cut at the cell limit, dates as serial numbers with a date format).
#include "accounts/biffwriter.h"
#include "xlsreader.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QDateTime>
#include <cmath>
#include <cstdlib>
#include <cstring>

using bx::accounts::XlsWorkbook;

namespace {

// What one cell must read back as: text decides whether value or number is compared, and date
// matters just for numbers, where it selects the format index expected.
struct Expected {
    bool text = false;
    QString value;
    double number = 0;
    bool date = false;
};

// Compares the bytes, so 0.0 and -0.0 differ and a NaN matches when its bits survive; with == a
// NaN cell would count as a mismatch.
bool sameNumber(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    XlsWorkbook book;
    QHash<QPair<int, int>, Expected> want;
    const int ops = in.ConsumeIntegralInRange<int>(0, 32);
    // Stops when the input runs out, since the provider would then keep returning the lowest value
    // of each range.
    for (int i = 0; i < ops && in.remaining_bytes() > 0; ++i) {
        // Now and then a cell at or beyond the sheet's limits.
        const bool far = in.ConsumeIntegralInRange<int>(0, 63) == 0;
        const int row = far ? in.ConsumeIntegralInRange<int>(-2, XlsWorkbook::kMaxRows + 2) : in.ConsumeIntegralInRange<int>(0, 40);
        const int col = far ? in.ConsumeIntegralInRange<int>(-2, XlsWorkbook::kMaxColumns + 2) : in.ConsumeIntegralInRange<int>(0, 12);
        const bool inside = row >= 0 && col >= 0 && row < XlsWorkbook::kMaxRows && col < XlsWorkbook::kMaxColumns;
        Expected e;
        bool ok = false;
        // 0 to 15 modulo 8 gives each case number twice: 2, 4 and 6 write numbers, while 5 and 7
        // fall to default, a short text.
        switch (in.ConsumeIntegralInRange<int>(0, 15) % 8) {
        case 0: {
            const std::string s = in.ConsumeRandomLengthString(64);
            e.text = true;
            e.value = QString::fromUtf8(s.data(), qsizetype(s.size()));
            ok = book.setText(row, col, e.value);
            break;
        }
        case 1: {
            // A long text crosses the shared-string records.
            const int n = in.ConsumeIntegralInRange<int>(4000, 34000);
            // Characters from U+0100 up do not fit in one byte, so 5000 of them take 10000 bytes,
            // more than the 8224 the reader allows in a record.
            const QString full(n, QChar(0x0100 + in.ConsumeIntegralInRange<int>(0, 200)));
            e.text = true;
            e.value = full.left(XlsWorkbook::kMaxText);
            ok = book.setText(row, col, full);
            break;
        }
        case 2:
        case 4:
        case 6:
            e.number = in.ConsumeFloatingPoint<double>();
            ok = book.setNumber(row, col, e.number);
            break;
        case 3: {
            const QDateTime dt(QDate(in.ConsumeIntegralInRange<int>(1890, 2100), in.ConsumeIntegralInRange<int>(1, 12),
                                     in.ConsumeIntegralInRange<int>(1, 28)),
                               QTime(0, 0).addMSecs(in.ConsumeBool() ? 0 : in.ConsumeIntegralInRange<int>(0, 86399999)));
            ok = book.setDate(row, col, dt);
            // Excel counts a 29 February 1900 that did not exist, so serial numbers based on 30
            // December 1899 agree with it from 1 March 1900 on; earlier dates are expected as
            // text.
            if (dt.date() < QDate(1900, 3, 1)) {
                e.text = true;
                e.value = dt.toString(QStringLiteral("dd.MM.yyyy"));
            } else {
                e.date = true;
                // Whole days plus the part of the day: 1 March 1900 at noon is 61 + 43200000 /
                // 86400000 = 61.5.
                e.number = double(QDate(1899, 12, 30).daysTo(dt.date())) + dt.time().msecsSinceStartOfDay() / 86400000.0;
            }
            break;
        }
        default: {
            const std::string s = in.ConsumeRandomLengthString(16);
            e.text = true;
            e.value = QString::fromUtf8(s.data(), qsizetype(s.size()));
            ok = book.setText(row, col, e.value);
            break;
        }
        }
        // A write accepted outside the limits is as much a failure as one refused inside them.
        if (ok != inside)
            abort();
        if (ok)
            want.insert({row, col}, e);
    }

    const QByteArray file = book.toBytes();
    bx::fuzz::XlsSheet sheet;
    QString why;
    if (!bx::fuzz::readXls(file, sheet, &why)) {
        fprintf(stderr, "unreadable workbook: %s\n", qPrintable(why));
        abort();
    }
    if (sheet.name != QLatin1String("Sayfa1") || sheet.cells.size() != want.size())
        abort();
    for (auto it = want.cbegin(); it != want.cend(); ++it) {
        const auto got = sheet.cells.constFind(it.key());
        if (got == sheet.cells.cend() || got->text != it->text)
            abort();
        if (it->text ? got->value != it->value : !sameNumber(got->number, it->number))
            abort();
        // A plain number must have xf 15 and a date any other: for a date with xf 15 both sides
        // are false, so they are equal and the run aborts.
        if (!it->text && (got->xf != 15) == !it->date)
            abort();
    }
    return 0;
}
