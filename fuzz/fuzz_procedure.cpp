// The reader of the embedded procedures' files: any text is read or refused
// with the procedure error, never with a fault or another exception.
#include "embedded/procedures.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const auto params = bx::embedded::parseProcedure(text, QStringLiteral("fuzz"));
        for (const auto &p : params)
            if (p.first.isEmpty())
                abort();
    } catch (const bx::embedded::ProcedureError &) {
    }
    return 0;
}
