#pragma once
// The texts of the screen toolkit in the user's language: "DElsttrk.ini" in
// the program's folder holds, per language, the toolkit's own texts (button
// captions, context menus, dialog texts) and their translations. The program
// selects the second language (index 1).
//
//   [Diller]                      languages by index
//   0=English
//   1=Türkçe
//   [Türkçe]
//   QPlatformTheme|&Yes=&Evet     context|text=translation ("\n" and "\t" allowed)
#include <QHash>
#include <QString>
#include <QTranslator>

namespace bx::dialogs {
class Dialogs;
}

namespace bx::messaging {

class DilDosyasi : public QTranslator {
    Q_OBJECT
public:
    static const QString kDosyaAdi; // "DElsttrk.ini"

    explicit DilDosyasi(QObject *parent = nullptr);

    // Reads the file and selects the language with this index. Throws
    // bx::Error saying what is wrong; nothing changes then.
    void yukle(const QString &dosya, int dil = 1);

    QString dil() const { return m_dil; }
    int ceviriSayisi() const { return int(m_ceviriler.size()); }

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return m_ceviriler.isEmpty(); }

private:
    QString m_dil;
    QHash<QString, QString> m_ceviriler; // "context|text" -> translation
};

// At the main window's creation: loads "DElsttrk.ini" from `klasor` and puts
// it in force for the application. A failure shows "Hata : " and the reason
// once and the toolkit keeps its built-in texts. False then.
bool dilDosyasiYukle(DilDosyasi &dil, const QString &klasor, dialogs::Dialogs &dialogs);

} // namespace bx::messaging
