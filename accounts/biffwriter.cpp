/*
 * Builds an Excel .xls file in memory and writes it to disk. The setters fill a grid of rows and a
 * table of distinct strings; workbookStream turns both into BIFF8 records, and compoundFile wraps
 * that stream in an OLE2 container. Several fields hold positions or indexes of data written
 * elsewhere, so the order in which records and sectors are appended is part of the format.
 */
#include "accounts/biffwriter.h"

#include <QSaveFile>
#include <QtEndian>
#include <cstring>

namespace bx::accounts {

namespace {

constexpr quint32 kFreeSect = 0xFFFFFFFF;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFatSect = 0xFFFFFFFD;
constexpr quint32 kDifSect = 0xFFFFFFFC;
constexpr quint32 kNoStream = 0xFFFFFFFF;
constexpr int kSector = 512;
constexpr int kMaxRecord = 8224; // data bytes of one BIFF record

// Positions of XF records in workbookStream: 15 style records take 0 to 14, so the cell formats
// start at 15. Inserting one earlier shifts these.
constexpr quint16 kXfCell = 15, kXfDate = 16, kXfDateTime = 17;
constexpr quint16 kFmtDate = 164, kFmtDateTime = 165;

// Collects little-endian fields on any host; each call returns the object so that a record reads
// as one chain.
class Bytes {
public:
    QByteArray data;
    Bytes &u8(quint8 v)
    {
        data.append(char(v));
        return *this;
    }
    Bytes &u16(quint16 v)
    {
        char b[2];
        qToLittleEndian(v, b);
        data.append(b, 2);
        return *this;
    }
    Bytes &u32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        data.append(b, 4);
        return *this;
    }
    Bytes &f64(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, 8);
        char b[8];
        qToLittleEndian(bits, b);
        data.append(b, 8);
        return *this;
    }
    Bytes &raw(const QByteArray &b)
    {
        data.append(b);
        return *this;
    }
    Bytes &zeros(int n)
    {
        data.append(QByteArray(n, '\0'));
        return *this;
    }
};

// Low byte first: "A" becomes 41 00. Lengths in the records count these 16-bit units, as
// QString::size() does.
QByteArray utf16le(const QString &s)
{
    QByteArray out;
    out.reserve(s.size() * 2);
    for (const QChar c : s) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

// Prefixes the data with type and length, 4 bytes in all. The size check is an assertion, so
// callers with long data must split it themselves.
void record(QByteArray &stream, quint16 type, const QByteArray &data)
{
    Q_ASSERT(data.size() <= kMaxRecord);
    Bytes h;
    h.u16(type).u16(quint16(data.size()));
    stream.append(h.data).append(data);
}

QByteArray bof(quint16 kind)
{
    return Bytes().u16(0x0600).u16(kind).u16(0x0DBB).u16(0x07CC).u32(0).u32(6).data;
}

QByteArray xf(quint16 font, quint16 format, quint16 typeProt, quint8 used)
{
    return Bytes().u16(font).u16(format).u16(typeProt).u8(0x20).u8(0).u8(0).u8(used).u32(0).u32(0).u16(0x20C0).data;
}

QByteArray formatRecord(quint16 index, const QString &code)
{
    return Bytes().u16(index).u16(quint16(code.size())).u8(1).raw(utf16le(code)).data;
}

// Days since 30 December 1899 plus the fraction of the day: 1 March 1900 at noon gives 61.5.
double serial(const QDateTime &dt)
{
    static const QDate base(1899, 12, 30);
    return double(base.daysTo(dt.date())) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

} // namespace

XlsWorkbook::XlsWorkbook(QString sheetName) : m_sheetName(std::move(sheetName)) {}

// Grows the grid as needed and returns null outside the sheet limits. The pointer holds only until
// the next call, since a resize may move the cells.
XlsWorkbook::Cell *XlsWorkbook::cell(int row, int col)
{
    if (row < 0 || col < 0 || row >= kMaxRows || col >= kMaxColumns)
        return nullptr;
    if (row >= m_rows.size()) m_rows.resize(row + 1);
    QVector<Cell> &r = m_rows[row];
    if (col >= r.size()) r.resize(col + 1);
    m_columns = qMax(m_columns, col + 1);
    return &r[col];
}

// Text is cut to kMaxText before the lookup, and equal texts share one entry. Cells "A", "A", "B"
// give m_textCells = 3 and two strings.
bool XlsWorkbook::setText(int row, int col, const QString &text)
{
    Cell *c = cell(row, col);
    if (!c) return false;
    const QString t = text.left(kMaxText);
    auto it = m_stringIndex.constFind(t);
    int index;
    if (it == m_stringIndex.constEnd()) {
        index = int(m_strings.size());
        m_strings.append(t);
        m_stringIndex.insert(t, index);
    } else {
        index = *it;
    }
    if (c->kind != Kind::Text) ++m_textCells;
    c->kind = Kind::Text;
    c->text = index;
    return true;
}

bool XlsWorkbook::setNumber(int row, int col, double value)
{
    Cell *c = cell(row, col);
    if (!c) return false;
    if (c->kind == Kind::Text) --m_textCells;
    c->kind = Kind::Number;
    c->number = value;
    return true;
}

// Excel counts a 29 February 1900 that never existed, so serial() agrees with it only from 1 March
// 1900. Earlier dates are stored as text, invalid ones as empty text.
bool XlsWorkbook::setDate(int row, int col, const QDateTime &value)
{
    if (!value.isValid() || value.date() < QDate(1900, 3, 1))
        return setText(row, col, value.isValid() ? value.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    Cell *c = cell(row, col);
    if (!c) return false;
    if (c->kind == Kind::Text) --m_textCells;
    c->kind = value.time().msecsSinceStartOfDay() == 0 ? Kind::Date : Kind::DateTime;
    c->number = serial(value);
    return true;
}

QByteArray XlsWorkbook::workbookStream() const
{
    QByteArray g;
    record(g, 0x0809, bof(0x0005));            // BOF: workbook globals
    record(g, 0x0042, Bytes().u16(1200).data); // CODEPAGE: UTF-16
    record(g, 0x003D, Bytes().u16(0).u16(0).u16(0x4000).u16(0x2000).u16(0x0038).u16(0).u16(0).u16(1).u16(0x0258).data);
    const QByteArray font = Bytes().u16(200).u16(0).u16(0x7FFF).u16(400).u16(0).u8(0).u8(0).u8(0).u8(0).u8(5).u8(0).raw("Arial").data;
    for (int i = 0; i < 5; ++i) // index 4 is never used; Excel expects it present
        record(g, 0x0031, font);
    record(g, 0x041E, formatRecord(kFmtDate, QStringLiteral("dd.mm.yyyy")));
    record(g, 0x041E, formatRecord(kFmtDateTime, QStringLiteral("dd.mm.yyyy hh:mm:ss")));
    record(g, 0x00E0, xf(0, 0, 0xFFF5, 0)); // the Normal style
    // These fill positions 1 to 14, so that the default cell format lands on 15.
    for (int i = 1; i < 15; ++i)
        record(g, 0x00E0, xf(0, 0, 0xFFF5, 0xF4));
    record(g, 0x00E0, xf(0, 0, 0x0001, 0)); // default cell
    record(g, 0x00E0, xf(0, kFmtDate, 0x0001, 0x04));
    record(g, 0x00E0, xf(0, kFmtDateTime, 0x0001, 0x04));
    record(g, 0x0293, Bytes().u16(0x8000).u8(0).u8(0xFF).data); // STYLE: built-in Normal
    // The 4 skips the record header. The first field of this record is the sheet's stream
    // position, unknown until the globals are complete and filled in below.
    const int boundSheetPos = int(g.size()) + 4;
    record(g, 0x0085, Bytes().u32(0).u8(0).u8(0).u8(quint8(m_sheetName.size())).u8(1).raw(utf16le(m_sheetName)).data);

    // Shared strings; a string that does not fit goes on in a CONTINUE record,
    // which starts again with the string's option byte.
    const int unique = int(m_strings.size());
    // At least 8 strings per bucket, and more once 128 buckets would not do: 2000 strings give
    // 2127 / 128 = 16 per bucket, so 125 buckets.
    const int perBucket = qMax(8, (unique + 127) / 128);
    Bytes ext;
    ext.u16(quint16(perBucket));
    QByteArray cur = Bytes().u32(quint32(m_textCells)).u32(quint32(unique)).data;
    bool first = true;
    auto flush = [&] {
        record(g, first ? 0x00FC : 0x003C, cur);
        first = false;
        cur.clear();
    };
    for (int i = 0; i < unique; ++i) {
        const QByteArray chars = utf16le(m_strings[i]);
        // The 3-byte string header and the first character must share a record; an empty string
        // needs just the header.
        if (cur.size() + 3 + qMin<qsizetype>(chars.size(), 2) > kMaxRecord)
            flush();
        // Notes where the bucket's first string starts, from the stream start and from its record.
        // It must follow the possible flush above, which moves both.
        if (i % perBucket == 0)
            ext.u32(quint32(g.size() + 4 + cur.size())).u16(quint16(4 + cur.size())).u16(0);
        cur.append(Bytes().u16(quint16(m_strings[i].size())).u8(1).data);
        qsizetype pos = 0;
        while (pos < chars.size()) {
            qsizetype room = kMaxRecord - cur.size();
            // An odd rest is rounded down, 3 bytes to 2, so that no 16-bit character is split
            // between records.
            room -= room % 2;
            const qsizetype take = qMin(room, chars.size() - pos);
            cur.append(chars.constData() + pos, take);
            pos += take;
            if (pos < chars.size()) {
                flush();
                cur.append(char(1));
            }
        }
    }
    // Also writes the table when there are no strings, with both counts zero.
    flush();
    record(g, 0x00FF, ext.data); // EXTSST
    record(g, 0x000A, {});       // EOF

    const quint32 sheetPos = quint32(g.size());
    qToLittleEndian(sheetPos, g.data() + boundSheetPos);

    QByteArray s;
    record(s, 0x0809, bof(0x0010));
    // The row and column ends are one past the last used index, which is what the two sizes give.
    record(s, 0x0200, Bytes().u32(0).u32(quint32(m_rows.size())).u16(0).u16(quint16(m_columns)).u16(0).data);
    record(s, 0x023E, Bytes().u16(0x06B6).u16(0).u16(0).u16(0x40).u16(0).u16(0).u16(0).u32(0).data);
    for (int r = 0; r < m_rows.size(); ++r) {
        const QVector<Cell> &row = m_rows[r];
        for (int c = 0; c < row.size(); ++c) {
            const Cell &cl = row[c];
            switch (cl.kind) {
            case Kind::Empty: break;
            case Kind::Text:
                record(s, 0x00FD, Bytes().u16(quint16(r)).u16(quint16(c)).u16(kXfCell).u32(quint32(cl.text)).data);
                break;
            case Kind::Number:
            case Kind::Date:
            case Kind::DateTime: {
                // Dates are stored as plain numbers; the format index alone makes Excel show them
                // as dates.
                const quint16 xfIndex = cl.kind == Kind::Number ? kXfCell : cl.kind == Kind::Date ? kXfDate
                                                                                                  : kXfDateTime;
                record(s, 0x0203, Bytes().u16(quint16(r)).u16(quint16(c)).u16(xfIndex).f64(cl.number).data);
                break;
            }
            }
        }
    }
    record(s, 0x000A, {});
    return g + s;
}

QByteArray compoundFile(const QByteArray &workbookStream)
{
    QByteArray stream = workbookStream;
    // Shorter streams would belong in the mini stream; zeros after EOF are never read.
    if (stream.size() < 4096) stream.append(QByteArray(4096 - stream.size(), '\0'));
    // Rounds up to whole sectors: 4097 bytes need 9, and the stream is padded to 4608.
    const quint32 dataSectors = quint32((stream.size() + kSector - 1) / kSector);
    stream.append(QByteArray(qsizetype(dataSectors) * kSector - stream.size(), '\0'));

    // FAT and DIFAT sectors also need FAT entries: settle their counts together.
    quint32 fat = 1, difat = 0;
    // A FAT sector holds 128 entries, and adding one needs an entry itself. With 127 data sectors
    // the total is 129, so fat becomes 2; the next pass finds 130, still 2, and stops.
    for (;;) {
        const quint32 total = dataSectors + 1 + fat + difat;
        const quint32 needFat = (total + 127) / 128;
        const quint32 needDifat = needFat > 109 ? (needFat - 109 + 126) / 127 : 0;
        if (needFat == fat && needDifat == difat) break;
        fat = needFat;
        difat = needDifat;
    }
    const quint32 dirSector = dataSectors;
    const quint32 firstFat = dirSector + 1;
    const quint32 firstDifat = firstFat + fat;

    QVector<quint32> table(qsizetype(fat) * 128, kFreeSect);
    for (quint32 i = 0; i < dataSectors; ++i)
        table[i] = i + 1 < dataSectors ? i + 1 : kEndOfChain;
    table[dirSector] = kEndOfChain;
    for (quint32 i = 0; i < fat; ++i) table[firstFat + i] = kFatSect;
    for (quint32 i = 0; i < difat; ++i) table[firstDifat + i] = kDifSect;

    Bytes h;
    h.raw(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)).zeros(16);
    h.u16(0x003E).u16(0x0003).u16(0xFFFE).u16(9).u16(6).zeros(6);
    h.u32(0).u32(fat).u32(dirSector).u32(0).u32(4096).u32(kEndOfChain).u32(0);
    h.u32(difat ? firstDifat : kEndOfChain).u32(difat);
    // The header has room for 109 FAT positions, which brings it to exactly 512 bytes. Further
    // ones go to the DIFAT sectors.
    for (quint32 i = 0; i < 109; ++i) h.u32(i < fat ? firstFat + i : kFreeSect);

    // Writes 128 bytes, so the four entries fill one sector. The name length is in bytes with the
    // terminator: "Workbook" gives 18.
    auto entry = [](Bytes &d, const QString &name, quint8 type, quint32 child, quint32 start, quint32 size) {
        QByteArray n = utf16le(name);
        n.append(QByteArray(64 - n.size(), '\0'));
        d.raw(n).u16(name.isEmpty() ? 0 : quint16((name.size() + 1) * 2)).u8(type).u8(name.isEmpty() ? 0 : 1);
        d.u32(kNoStream).u32(kNoStream).u32(child).zeros(16).u32(0).zeros(16).u32(start).u32(size).u32(0);
    };
    Bytes dir;
    entry(dir, QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0);
    entry(dir, QStringLiteral("Workbook"), 2, kNoStream, 0, quint32(qMax<qsizetype>(workbookStream.size(), 4096)));
    entry(dir, QString(), 0, kNoStream, 0, 0);
    entry(dir, QString(), 0, kNoStream, 0, 0);

    Bytes out;
    out.data.reserve(qsizetype(kSector) * (1 + dataSectors + 1 + fat + difat));
    // This order must match dirSector, firstFat and firstDifat above.
    out.raw(h.data).raw(stream).raw(dir.data);
    for (const quint32 v : table) out.u32(v);
    // Each sector lists 127 more FAT positions, starting at number 109, and ends with the link to
    // the next one.
    for (quint32 d = 0; d < difat; ++d) {
        for (quint32 i = 0; i < 127; ++i) {
            const quint32 k = 109 + d * 127 + i;
            out.u32(k < fat ? firstFat + k : kFreeSect);
        }
        out.u32(d + 1 < difat ? firstDifat + d + 1 : kEndOfChain);
    }
    return out.data;
}

QByteArray XlsWorkbook::toBytes() const
{
    return compoundFile(workbookStream());
}

// QSaveFile replaces the target only on commit, so a failed write leaves an existing file as it
// was. The error text is set only on failure.
bool XlsWorkbook::save(const QString &path, QString *error) const
{
    QSaveFile f(path);
    const QByteArray bytes = toBytes();
    if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit())
        return true;
    if (error) *error = f.errorString();
    return false;
}

} // namespace bx::accounts
