#pragma once
// The calculator ("Hesap Makinası"): a standard desk calculator with memory,
// its display in Turkish form (1.234,5).
#include <QString>

namespace bx::messaging {

class HesapMakinasi {
public:
    static const QString kBaslik;

    // One key: "0".."9", ",", "+", "-", "*", "/", "=", "%", "±", "√", "1/x",
    // "←" (delete last digit), "CE" (clear entry), "C" (clear all), and the
    // memory keys "MC", "MR", "MS", "M+", "M-". False for an unknown key.
    bool tus(const QString &t);
    // Several keys in a row, one character each (for typing: "12+3=").
    void yaz(const QString &tuslar);

    QString ekran() const; // what the display shows
    bool hata() const { return !m_hata.isEmpty(); }
    bool hafizaDolu() const { return m_hafiza != 0; }
    double deger() const; // the shown number

    static QString sayiMetni(double d);

private:
    QString m_giris = QStringLiteral("0"); // the entry as typed, with a point
    bool m_yeniGiris = true;               // the next digit starts a new entry
    double m_birikim = 0;
    QString m_islem; // pending operation
    bool m_islemVar = false;
    QString m_sonIslem; // repeated by "="
    double m_sonIslenen = 0;
    double m_hafiza = 0;
    QString m_hata;

    void girisDegeri(double d);
    bool uygula(const QString &islem, double a, double b, double &sonuc);
    void hesapla();
    void temizle();
};

} // namespace bx::messaging
