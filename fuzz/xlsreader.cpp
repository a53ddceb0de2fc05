/*
 * Reads an Excel 97 file back into a sheet name and a table of cells. readXls first has
 * workbookStream gather the sector chain of the "Workbook" stream into one byte array and cuts
 * that into records, up to the second end-of-file record. It then goes over the records twice:
 * once for the sheet name and the shared strings, once for the cells, which refer to those strings
 * by index. A check that fails ends the read through fail, which passes the reason up as text.
 */
#include "xlsreader.h"

#include <QVector>
#include <QtEndian>
#include <cstring>

namespace bx::fuzz {
namespace {

// The read methods expect offsets already checked, with has or by the caller's own arithmetic. The
// reader keeps a reference, so the byte array must outlive it.
class Reader {
public:
    explicit Reader(const QByteArray &d) : m_d(d) {}
    bool has(qsizetype at, qsizetype n) const { return at >= 0 && n >= 0 && at + n <= m_d.size(); }
    quint8 u8(qsizetype at) const { return quint8(m_d.at(at)); }
    quint16 u16(qsizetype at) const { return qFromLittleEndian<quint16>(m_d.constData() + at); }
    quint32 u32(qsizetype at) const { return qFromLittleEndian<quint32>(m_d.constData() + at); }
    double f64(qsizetype at) const
    {
        const quint64 bits = qFromLittleEndian<quint64>(m_d.constData() + at);
        double v;
        std::memcpy(&v, &bits, 8);
        return v;
    }

private:
    const QByteArray &m_d;
};

bool fail(QString *why, const char *text)
{
    if (why)
        *why = QString::fromLatin1(text);
    return false;
}

// The stream named "Workbook" of a compound file with 512-byte sectors.
bool workbookStream(const QByteArray &file, QByteArray &out, QString *why)
{
    const Reader r(file);
    if (!r.has(0, 512) || file.left(8) != QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))
        return fail(why, "no compound file header");
    if (r.u16(30) != 9)
        return fail(why, "sector size");
    const quint32 fatCount = r.u32(44), dirStart = r.u32(48), difatStart = r.u32(68), difatCount = r.u32(72);
    // Whole sectors after the header; a shorter tail is not counted, so a sector with a number
    // below this can be read to its full 512 bytes.
    const qsizetype sectors = (file.size() - 512) / 512;
    auto sectorAt = [&](quint32 s) -> qsizetype { return 512 + qsizetype(s) * 512; };
    QVector<quint32> fatSectors;
    // The header holds the first 109 FAT sector numbers, from offset 76 to its end: 76 + 109 * 4 =
    // 512.
    for (int i = 0; i < 109 && quint32(fatSectors.size()) < fatCount; ++i)
        fatSectors.append(r.u32(76 + i * 4));
    quint32 d = difatStart;
    // Further numbers come from DIFAT sectors, 127 in each, with the number of the next DIFAT
    // sector in the last four bytes.
    for (quint32 k = 0; k < difatCount && quint32(fatSectors.size()) < fatCount; ++k) {
        if (d >= quint32(sectors))
            return fail(why, "difat chain");
        for (int i = 0; i < 127 && quint32(fatSectors.size()) < fatCount; ++i)
            fatSectors.append(r.u32(sectorAt(d) + i * 4));
        d = r.u32(sectorAt(d) + 127 * 4);
    }
    QVector<quint32> fat;
    for (quint32 s : fatSectors) {
        if (s >= quint32(sectors))
            return fail(why, "fat sector");
        for (int i = 0; i < 128; ++i)
            fat.append(r.u32(sectorAt(s) + i * 4));
    }
    // Appends sectors along the FAT links until the end mark or until limit bytes are there. More
    // steps than the file has sectors means a loop in the links, and guard ends it. A chain that
    // ends before limit still returns true, so the caller checks the size.
    auto chain = [&](quint32 start, qsizetype limit, QByteArray &data) {
        quint32 s = start;
        qsizetype guard = 0;
        while (s != 0xFFFFFFFE) {
            if (s >= quint32(sectors) || s >= quint32(fat.size()) || ++guard > sectors)
                return false;
            data.append(file.mid(sectorAt(s), 512));
            if (data.size() >= limit)
                break;
            s = fat[s];
        }
        return true;
    };
    QByteArray dir;
    if (!chain(dirStart, 1 << 20, dir))
        return fail(why, "directory chain");
    const Reader dr(dir);
    for (qsizetype e = 0; e + 128 <= dir.size(); e += 128) {
        // The length counts the closing zero: "Workbook" has 18 bytes, and the loop below takes
        // the 8 characters before the zero.
        const int nameBytes = dr.u16(e + 64);
        if (nameBytes < 2 || nameBytes > 64)
            continue;
        QString name;
        for (int i = 0; i + 2 < nameBytes; i += 2)
            name.append(QChar(dr.u16(e + i)));
        if (name != QLatin1String("Workbook") || dr.u8(e + 66) != 2)
            continue;
        const quint32 start = dr.u32(e + 116), size = dr.u32(e + 120);
        if (size < 4096)
            return fail(why, "workbook in the mini stream");
        QByteArray data;
        if (!chain(start, size, data) || data.size() < qsizetype(size))
            return fail(why, "workbook chain");
        // Drops the padding of the last sector: a stream of 5000 bytes comes as 10 sectors, 5120
        // bytes.
        out = data.left(size);
        return true;
    }
    return fail(why, "no Workbook stream");
}

struct Record {
    quint16 type;
    QByteArray data;
};

} // namespace

// Adds to sheet, so the caller passes an empty one; after a failure it may be partly filled.
bool readXls(const QByteArray &file, XlsSheet &sheet, QString *why)
{
    QByteArray stream;
    if (!workbookStream(file, stream, why))
        return false;
    const Reader r(stream);
    QVector<Record> records;
    qsizetype at = 0;
    int eofs = 0;
    // The first end-of-file record closes the workbook globals, the second the first sheet; what
    // follows is not read.
    while (eofs < 2) {
        if (!r.has(at, 4))
            return fail(why, "stream ends inside a record");
        const quint16 type = r.u16(at), len = r.u16(at + 2);
        if (!r.has(at + 4, len) || len > 8224)
            return fail(why, "record length");
        records.append({type, stream.mid(at + 4, len)});
        at += 4 + len;
        if (type == 0x000A)
            ++eofs;
    }

    // Shared strings: SST and its CONTINUE records; a string's characters may
    // go on in the next record, which then starts with the option byte again.
    QVector<QString> strings;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (records[i].type == 0x0085) {
            const QByteArray &b = records[i].data;
            if (b.size() < 8)
                return fail(why, "BOUNDSHEET");
            const Reader br(b);
            const int n = br.u8(6);
            if (br.u8(7) != 1 || !br.has(8, n * 2))
                return fail(why, "sheet name");
            for (int k = 0; k < n; ++k)
                sheet.name.append(QChar(br.u16(8 + k * 2)));
        }
        if (records[i].type != 0x00FC)
            continue;
        QVector<QByteArray> parts{records[i].data};
        for (qsizetype k = i + 1; k < records.size() && records[k].type == 0x003C; ++k)
            parts.append(records[k].data);
        if (parts[0].size() < 8)
            return fail(why, "SST header");
        const quint32 unique = Reader(parts[0]).u32(4);
        int part = 0;
        qsizetype pos = 8;
        for (quint32 s = 0; s < unique; ++s) {
            // A string that starts with a new record has its header at offset 0. Characters
            // carried over are preceded by a fresh option byte instead, hence pos = 1 further
            // down.
            if (pos == parts[part].size()) {
                if (++part >= parts.size())
                    return fail(why, "SST ends early");
                pos = 0;
            }
            const Reader pr(parts[part]);
            if (!pr.has(pos, 3))
                return fail(why, "string header");
            const int chars = pr.u16(pos);
            // 1 means 16-bit characters without formatting runs or phonetic data, the one form
            // read here.
            if (pr.u8(pos + 2) != 1)
                return fail(why, "string options");
            pos += 3;
            QString text;
            while (text.size() < chars) {
                if (pos == parts[part].size()) {
                    if (++part >= parts.size() || parts[part].isEmpty() || quint8(parts[part].at(0)) != 1)
                        return fail(why, "string continuation");
                    pos = 1;
                }
                const Reader cr(parts[part]);
                if (!cr.has(pos, 2))
                    return fail(why, "string characters");
                text.append(QChar(cr.u16(pos)));
                pos += 2;
            }
            strings.append(text);
        }
    }

    bool inSheet = false;
    int bofs = 0;
    for (const Record &rec : records) {
        if (rec.type == 0x0809 && ++bofs == 2)
            inSheet = true;
        if (!inSheet)
            continue;
        const Reader rr(rec.data);
        if (rec.type == 0x00FD) {
            // Row, column and format take two bytes each and the string index four, 10 in all. A
            // NUMBER record has an 8-byte double in place of the index, so 14.
            if (rec.data.size() != 10)
                return fail(why, "LABELSST");
            const quint32 idx = rr.u32(6);
            if (idx >= quint32(strings.size()))
                return fail(why, "string index");
            XlsCell c;
            c.text = true;
            c.value = strings[idx];
            c.xf = rr.u16(4);
            sheet.cells.insert({rr.u16(0), rr.u16(2)}, c);
        } else if (rec.type == 0x0203) {
            if (rec.data.size() != 14)
                return fail(why, "NUMBER");
            XlsCell c;
            c.number = rr.f64(6);
            c.xf = rr.u16(4);
            sheet.cells.insert({rr.u16(0), rr.u16(2)}, c);
        }
    }
    return true;
}

} // namespace bx::fuzz
