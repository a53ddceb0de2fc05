// Settings files: any bytes parse; a written file parses to the same
// values; every key the writer accepts reads back exactly, from the document
// and from its bytes, and leaves the other keys as they were.
#include "util/inifile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QList>
#include <cstdlib>
#include <tuple>

namespace {

QString piece(FuzzedDataProvider &in)
{
    // Short names from a small alphabet meet each other; the rest is anything.
    if (in.ConsumeBool()) {
        static const char *names[] = {"Connect", "connect", "Giris", "Host", "HOST", " Host", "Host ", ";Host", "[Host", "a=b",
                                      "Gi]ris", "Port", "", "\"x\"", " x ", "'y'", "Pass\tword", "İ", "ı", "ß"};
        return QString::fromUtf8(names[in.ConsumeIntegralInRange<int>(0, 19)]);
    }
    return QString::fromUtf8(in.ConsumeRandomLengthString(24));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using bx::util::IniDocument;
    FuzzedDataProvider in(data, size);
    const std::string text = in.ConsumeRandomLengthString(4096);
    IniDocument doc = IniDocument::parse(QByteArray(text.data(), qsizetype(text.size())));

    QList<std::tuple<QString, QString, QString>> written;
    const int steps = in.ConsumeIntegralInRange<int>(0, 8);
    for (int i = 0; i < steps; ++i) {
        const QString section = piece(in), key = piece(in), value = piece(in);
        const QString before = doc.value(section, key, QStringLiteral("\x01none"));
        const bool accepted = doc.set(section, key, value);
        if (accepted != (IniDocument::writableSection(section) && IniDocument::writableKey(key) && IniDocument::writableValue(value)))
            abort();
        if (!accepted) {
            if (doc.value(section, key, QStringLiteral("\x01none")) != before)
                abort();
            continue;
        }
        if (doc.value(section, key) != value)
            abort();
        // A later write of the same key (names compared without case) replaces an earlier one.
        for (qsizetype k = written.size() - 1; k >= 0; --k)
            if (std::get<0>(written[k]).toCaseFolded() == section.toCaseFolded()
                && std::get<1>(written[k]).toCaseFolded() == key.toCaseFolded())
                written.removeAt(k);
        written.append({section, key, value});
    }
    const IniDocument again = IniDocument::parse(doc.toBytes());
    for (const auto &[section, key, value] : written) {
        if (doc.value(section, key) != value || again.value(section, key) != value)
            abort();
    }
    // Writing the file out once more changes nothing.
    if (IniDocument::parse(again.toBytes()).toBytes() != again.toBytes())
        abort();
    return 0;
}
