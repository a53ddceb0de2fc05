/*
 * Turns single key names into calculator state, and that state into display text. Keys enter
 * through tus, which edits the entry m_giris as text or computes with its value through uygula and
 * stores the outcome through girisDegeri. m_yeniGiris tells a number that the next digit replaces
 * from one still being typed, and m_islemVar tells whether m_birikim waits as the left operand. A
 * failed calculation fills m_hata, which ekran shows before anything else and which blocks further
 * work until it is cleared.
 */
#include "messaging/hesapmakinasi.h"

#include <QLocale>
#include <cmath>

namespace bx::messaging {

const QString HesapMakinasi::kBaslik = QStringLiteral("Hesap Makinası");

namespace {
const QString kSifiraBolme = QStringLiteral("Sıfıra bölünemez");
const QString kGecersiz = QStringLiteral("Geçersiz giriş");
const QString kTasma = QStringLiteral("Taşma");
} // namespace

QString HesapMakinasi::sayiMetni(double d)
{
    // Negative zero compares equal to 0 too, so the assignment drops its sign.
    if (d == 0)
        d = 0; // no "-0"
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 shows as 0,3.
    QString s = tr.toString(d, 'g', 15);
    return s;
}

double HesapMakinasi::deger() const
{
    return m_giris.toDouble();
}

QString HesapMakinasi::ekran() const
{
    if (!m_hata.isEmpty())
        return m_hata;
    if (m_yeniGiris)
        return sayiMetni(deger());
    // While typing, the entry shows as typed (a trailing comma or zeros stay).
    QString tam = m_giris;
    QString kesir;
    const qsizetype nokta = tam.indexOf(u'.');
    if (nokta >= 0) {
        kesir = tam.mid(nokta + 1);
        tam = tam.left(nokta);
    }
    // The sign comes off before grouping; otherwise "-123" would count as four characters and show
    // as "-.123".
    const bool eksi = tam.startsWith(u'-');
    if (eksi)
        tam.remove(0, 1);
    QString gruplu;
    // A point goes in wherever a multiple of three digits is still to come: 1234567 gets one
    // before the 2 and one before the 5.
    for (qsizetype i = 0; i < tam.size(); ++i) {
        if (i > 0 && (tam.size() - i) % 3 == 0)
            gruplu += u'.';
        gruplu += tam[i];
    }
    return (eksi ? QStringLiteral("-") : QString()) + gruplu + (nokta >= 0 ? u',' + kesir : QString());
}

void HesapMakinasi::girisDegeri(double d)
{
    if (!std::isfinite(d)) {
        m_hata = kTasma;
        return;
    }
    m_giris = QString::number(d, 'g', 15);
    if (m_giris.contains(u'e'))
        m_giris = QString::number(d, 'f', 0);
    m_yeniGiris = true;
}

bool HesapMakinasi::uygula(const QString &islem, double a, double b, double &sonuc)
{
    if (islem == QLatin1String("+"))
        sonuc = a + b;
    else if (islem == QLatin1String("-"))
        sonuc = a - b;
    else if (islem == QLatin1String("*"))
        sonuc = a * b;
    else if (islem == QLatin1String("/")) {
        // Tested before dividing, so 0 / 0 gives this message and not the overflow one.
        if (b == 0) {
            m_hata = kSifiraBolme;
            return false;
        }
        sonuc = a / b;
    } else {
        sonuc = b;
    }
    if (!std::isfinite(sonuc)) {
        m_hata = kTasma;
        return false;
    }
    return true;
}

// m_hafiza is not touched, so the memory survives both "C" and the recovery from an error.
void HesapMakinasi::temizle()
{
    m_giris = QStringLiteral("0");
    m_yeniGiris = true;
    m_birikim = 0;
    m_islem.clear();
    m_islemVar = false;
    m_sonIslem.clear();
    m_sonIslenen = 0;
    m_hata.clear();
}

void HesapMakinasi::hesapla()
{
    double sonuc = 0;
    // The shown number is the right operand even when none was typed: 5 + = gives 10. The
    // operation and that operand are kept, so another = gives 15.
    if (m_islemVar) {
        const double b = deger();
        if (!uygula(m_islem, m_birikim, b, sonuc))
            return;
        m_sonIslem = m_islem;
        m_sonIslenen = b;
        m_islemVar = false;
    } else if (!m_sonIslem.isEmpty()) {
        // Only the left operand is new here: after 5 + 3 =, typing 10 and = gives 13.
        if (!uygula(m_sonIslem, deger(), m_sonIslenen, sonuc))
            return;
    } else {
        sonuc = deger();
    }
    m_birikim = sonuc;
    girisDegeri(sonuc);
}

bool HesapMakinasi::tus(const QString &t)
{
    static const QStringList tuslar = {
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
        QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
        QStringLiteral(","), QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"), QStringLiteral("/"),
        QStringLiteral("="), QStringLiteral("%"), QStringLiteral("±"), QStringLiteral("√"), QStringLiteral("1/x"),
        QStringLiteral("←"), QStringLiteral("CE"), QStringLiteral("C"), QStringLiteral("MC"), QStringLiteral("MR"),
        QStringLiteral("MS"), QStringLiteral("M+"), QStringLiteral("M-")};
    if (!tuslar.contains(t))
        return false;
    if (t == QLatin1String("C")) {
        temizle();
        return true;
    }
    // After an error only "C" and "CE" bring the calculator back.
    if (!m_hata.isEmpty()) {
        // In this state "CE" clears everything, the pending operation included. Other known keys
        // do nothing but still return true.
        if (t == QLatin1String("CE"))
            temizle();
        return true;
    }
    if (t.size() == 1 && t[0].isDigit()) {
        if (m_yeniGiris) {
            m_giris = t;
            m_yeniGiris = false;
            return true;
        }
        // At most 15 digits in an entry: more would not be exact.
        int rakam = 0;
        for (QChar c : m_giris)
            rakam += c.isDigit() ? 1 : 0;
        if (rakam >= 15)
            return true;
        // A lone zero is replaced, so no leading zeros build up. "-0" is what remains when the
        // comma of "-0," is deleted; typing 7 then gives -7.
        if (m_giris == QLatin1String("0"))
            m_giris = t;
        else if (m_giris == QLatin1String("-0"))
            m_giris = u'-' + t;
        else
            m_giris += t;
        return true;
    }
    if (t == QLatin1String(",")) {
        if (m_yeniGiris) {
            m_giris = QStringLiteral("0.");
            m_yeniGiris = false;
        } else if (!m_giris.contains(u'.')) {
            m_giris += u'.';
        }
        return true;
    }
    if (t == QStringLiteral("←")) {
        if (m_yeniGiris)
            return true;
        m_giris.chop(1);
        if (m_giris.isEmpty() || m_giris == QLatin1String("-"))
            m_giris = QStringLiteral("0");
        return true;
    }
    if (t == QLatin1String("CE")) {
        m_giris = QStringLiteral("0");
        // Marks the zero as a typed entry, so an operation key pressed next uses it as the second
        // number.
        m_yeniGiris = false;
        return true;
    }
    if (t == QLatin1String("+") || t == QLatin1String("-") || t == QLatin1String("*") || t == QLatin1String("/")) {
        // A typed second number completes the pending operation first, strictly from left to
        // right: 2 + 3 * 4 = gives 20, not 14.
        if (m_islemVar && !m_yeniGiris) {
            double sonuc = 0;
            if (!uygula(m_islem, m_birikim, deger(), sonuc))
                return true;
            m_birikim = sonuc;
            girisDegeri(sonuc);
        } else if (!m_islemVar) {
            m_birikim = deger();
        }
        // An operation pressed twice replaces the first.
        m_islem = t;
        m_islemVar = true;
        m_yeniGiris = true;
        return true;
    }
    if (t == QLatin1String("=")) {
        hesapla();
        return true;
    }
    // With no operation pending there is no first number to take a share of, and the result is 0.
    // A pending operation stays pending, so = after the percent key completes it.
    if (t == QLatin1String("%")) {
        // Percent of the first number: 200 + 10 % gives 200 + 20.
        girisDegeri(m_islemVar ? m_birikim * deger() / 100.0 : 0);
        return true;
    }
    if (t == QStringLiteral("±")) {
        // Works on the text, so a half-typed "5," keeps its comma. A plain zero gets no sign.
        if (m_giris.startsWith(u'-'))
            m_giris.remove(0, 1);
        else if (m_giris != QLatin1String("0"))
            m_giris.prepend(u'-');
        return true;
    }
    if (t == QStringLiteral("√")) {
        if (deger() < 0) {
            m_hata = kGecersiz;
            return true;
        }
        girisDegeri(std::sqrt(deger()));
        return true;
    }
    if (t == QLatin1String("1/x")) {
        if (deger() == 0) {
            m_hata = kSifiraBolme;
            return true;
        }
        girisDegeri(1.0 / deger());
        return true;
    }
    if (t == QLatin1String("MC")) {
        m_hafiza = 0;
        return true;
    }
    if (t == QLatin1String("MR")) {
        girisDegeri(m_hafiza);
        return true;
    }
    if (t == QLatin1String("MS")) {
        m_hafiza = deger();
        m_yeniGiris = true;
        return true;
    }
    if (t == QLatin1String("M+") || t == QLatin1String("M-")) {
        m_hafiza += t == QLatin1String("M+") ? deger() : -deger();
        m_yeniGiris = true;
        return true;
    }
    return false;
}

void HesapMakinasi::yaz(const QString &tuslar)
{
    // Each character is one key, so names such as "CE" or "MR" cannot be sent this way. Characters
    // that tus does not know are dropped: "12.5x2=" gives 25.
    for (QChar c : tuslar) {
        if (c == u'.')
            c = u',';
        else if (c == u'x' || c == u'×')
            c = u'*';
        else if (c == u'÷')
            c = u'/';
        tus(QString(c));
    }
}

} // namespace bx::messaging
