/*
 * Prints time-stamped marks when the environment switch is on; the two sign-in values are read
 * without consulting that switch.
 */
#include "ui/common/olcum.h"

#include <QDateTime>
#include <cstdio>

namespace bx::ui::olcum {

bool acik()
{
    return qEnvironmentVariable("BEXORA_OLCUM") == QLatin1String("1");
}

void satir(const char *ne)
{
    if (!acik())
        return;
    std::printf("BEXORA_OLCUM %s %lld\n", ne, static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
    // Flushed so a program reading through a pipe gets each line immediately.
    std::fflush(stdout);
}

QString kod() { return qEnvironmentVariable("BEXORA_OLCUM_KOD"); }
QString sifre() { return qEnvironmentVariable("BEXORA_OLCUM_SIFRE"); }

} // namespace bx::ui::olcum
