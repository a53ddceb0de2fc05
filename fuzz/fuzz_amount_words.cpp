// Amount in Turkish words: every amount is either refused with the
// conversion error or written with the right ending, and the words of the
// lira part read back as the amount's whole lira.
#include "util/error.h"
#include "util/textutil.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>
#include <cmath>
#include <cstdlib>

namespace {

// The words back into a number: the lira words are hundreds, tens and ones
// of each group, each group followed by its name.
long long readWords(QString w)
{
    struct Word {
        const char16_t *text;
        int value;
    };
    static const Word ones[] = {{u"BİR", 1}, {u"İKİ", 2}, {u"ÜÇ", 3}, {u"DÖRT", 4}, {u"BEŞ", 5}, {u"ALTI", 6}, {u"YEDİ", 7}, {u"SEKİZ", 8}, {u"DOKUZ", 9}};
    static const Word tens[] = {{u"ON", 10}, {u"YİRMİ", 20}, {u"OTUZ", 30}, {u"KIRK", 40}, {u"ELLİ", 50}, {u"ALTMIŞ", 60}, {u"YETMİŞ", 70}, {u"SEKSEN", 80}, {u"DOKSAN", 90}};
    static const Word groups[] = {{u"KATRİLYON", 1000000}, {u"TRİLYON", 1000}, {u"MİLYAR", 1}}; // times 10^9
    long long total = 0;
    long long group = 0;
    auto take = [&](const char16_t *t) {
        const QString s = QString::fromUtf16(t);
        if (!w.startsWith(s))
            return false;
        w.remove(0, s.size());
        return true;
    };
    while (!w.isEmpty()) {
        bool matched = false;
        for (const Word &g : groups)
            if (take(g.text)) {
                total += group * g.value * 1000000000LL;
                group = 0;
                matched = true;
                break;
            }
        if (matched)
            continue;
        if (take(u"MİLYON")) {
            total += group * 1000000LL;
            group = 0;
            continue;
        }
        if (take(u"BİN")) {
            total += (group == 0 ? 1 : group) * 1000LL;
            group = 0;
            continue;
        }
        if (take(u"YÜZ")) {
            const long long ones_ = group % 100;
            group = (group / 100) * 100 + (ones_ == 0 ? 1 : ones_) * 100;
            continue;
        }
        for (const Word &t : tens)
            if (take(t.text)) {
                group += t.value;
                matched = true;
                break;
            }
        if (matched)
            continue;
        for (const Word &o : ones)
            if (take(o.text)) {
                group += o.value;
                matched = true;
                break;
            }
        if (!matched)
            return -1;
    }
    return total + group;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const int kind = in.ConsumeIntegralInRange<int>(0, 3);
    double amount;
    switch (in.ConsumeIntegralInRange<int>(0, 2)) {
    case 0: amount = in.ConsumeFloatingPoint<double>(); break;
    case 1: amount = double(in.ConsumeIntegralInRange<long long>(0, 999999999999999LL)) + in.ConsumeIntegralInRange<int>(0, 99) / 100.0; break;
    default: amount = in.ConsumeProbability<double>() * std::pow(10.0, in.ConsumeIntegralInRange<int>(-8, 20)); break;
    }
    QString text;
    try {
        text = bx::util::tutarYazi(amount, kind);
    } catch (const bx::util::ConvertError &) {
        // Refused: negative, not a number, or beyond what the format shows.
        if (std::isfinite(amount) && amount >= 0 && !QString::number(amount, 'g', 15).contains(u'e'))
            abort();
        return 0;
    }
    if (!std::isfinite(amount) || amount < 0)
        abort();
    switch (kind) {
    case 0:
        if (!text.endsWith(QStringLiteral(".KR ")) || !text.contains(QStringLiteral(".TL / ")))
            abort();
        break;
    case 1:
        if (!text.endsWith(QStringLiteral(".TL ")))
            abort();
        break;
    case 2:
        if (!text.endsWith(QStringLiteral(".KR ")))
            abort();
        break;
    default:
        if (!text.isEmpty())
            abort();
        return 0;
    }
    if (kind != 2) {
        const QString lira = text.left(text.indexOf(QStringLiteral(".TL")));
        // The lira digits as the general float format gives them (15 significant digits).
        const QString shown = QString::number(amount, 'g', 15);
        const long long expected = shown.contains(u'e') ? 0 : shown.section(u'.', 0, 0).toLongLong();
        if (readWords(lira) != expected)
            abort();
    }
    return 0;
}
