#pragma once
// "Robot Kelime Kayıtları": the word substitutions the list procedure reads,
// each correct word with the wrong spellings to be read as it. Both words are
// stored folded, so a word matches however it was typed.
#include "dialogs/recordsource.h"
#include "dialogs/listdef.h"

#include <QString>

namespace bx::dialogs {
class Dialogs;
} // namespace bx::dialogs
namespace bx::db {
class Connection;
}

namespace bx::catalogue {

// Upper-case Turkish letters to plain Latin ones: İĞŞıÇÖÜ -> IGSICOU.
QString robotKatla(const QString &kelime);

class IRobotKelimeView {
public:
    virtual ~IRobotKelimeView() = default;
    // The two boxes show dogruKelime() and yanlisKelimeler() again.
    virtual void alanlariGoster() = 0;
    virtual void dogruKelimeyeOdaklan() = 0;
    // The list of entries was read again.
    virtual void listeYenilendi() = 0;
};

class RobotKelime : public dialogs::RecordSource {
public:
    RobotKelime(db::Connection &db, dialogs::Dialogs &dialogs, IRobotKelimeView &view);

    // On showing: the list, and a new entry.
    void goster();

    dialogs::ListDef &liste() { return m_liste; }
    int satirSayisi() const { return m_liste.rows ? m_liste.rows->rowCount() : 0; }

    // "Doğru Kelime": free text beside the entry; leaving it looks the word up.
    const QString &dogruKelime() const { return m_dogru; }
    void setDogruKelime(const QString &metin) { m_dogru = metin; }
    void dogruKelimeBirakildi();
    // "Yanlış Kelimeler": the entry's y_kelime; typing into it edits the entry.
    const QString &yanlisKelimeler() const { return m_yanlis; }
    void setYanlisKelimeler(const QString &metin);
    // The entry being edited: its key, 0 for none or a new one.
    int kayitNo() const { return m_no; }
    // A double click on the list: that entry becomes the edited one.
    void ciftTiklama(int satir);

    // dialogs::RecordSource: "Kayıt Ekle", "Kaydet", "Kayıt Sil", "Vazgeç".
    dialogs::RecordState state() const override { return m_durum; }
    bool hasRecord() const override { return m_var; }
    void append() override;
    void post() override;
    void remove() override;
    void cancel() override;

private:
    db::Connection &m_db;
    dialogs::Dialogs &m_dialogs;
    IRobotKelimeView &m_view;
    dialogs::ListDef m_liste;
    dialogs::RecordState m_durum = dialogs::RecordState::Inactive;
    bool m_var = false; // the edited entry exists in the table
    int m_no = 0;
    QString m_kayitDogru;  // the entry's stored d_kelime
    QString m_kayitYanlis; // ... and y_kelime
    QString m_dogru;
    QString m_yanlis;

    void listeAc();
    void yeniKayit();
    // The edited entry becomes the one the statement finds (none when it finds none).
    void kayitAc(const QString &sql, const QString &param, const QVariant &deger);
    void kaydedildi();
    void degisti();
};

} // namespace bx::catalogue
