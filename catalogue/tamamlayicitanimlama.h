#pragma once
// "Tamamlayıcı Grup Stok Tanımlama": complementary groups and their members,
// two lists linked as master and detail.
#include "dialogs/listdef.h"

#include <QString>

namespace bx::dialogs {
class Dialogs;
} // namespace bx::dialogs
namespace bx::db {
class Connection;
}

namespace bx::catalogue {

class TamamlayiciTanimlama {
public:
    TamamlayiciTanimlama(db::Connection &db, dialogs::Dialogs &dialogs);

    // On showing: the groups, and the members of the first one.
    void goster();

    dialogs::ListDef &gruplar() { return m_gruplar; }
    dialogs::ListDef &uyeler() { return m_uyeler; }
    int grupSayisi() const { return m_gruplar.rows ? m_gruplar.rows->rowCount() : 0; }
    int uyeSayisi() const { return m_uyeler.rows ? m_uyeler.rows->rowCount() : 0; }

    // The focused group; the member lists follow it. -1: none.
    int odakGrup() const { return m_odak; }
    int odakGrupId() const;
    void grupSec(int satir);

    // A group's name written (satir -1: the new-row line). A group without a
    // name is not saved: false.
    bool grupKaydet(int satir, const QString &aciklama);
    // Asks first; the group's members go with it.
    void grupSil(int satir);
    // The ellipsis of the group name: the group lookup, then the focus on the chosen group.
    void grupAra();

    // Starting a member on the new-row line: only under a saved group.
    bool uyeEklenebilir();
    // A member's stock code written (satir -1: the new-row line). Saved only
    // when the code names an existing stock; otherwise refused without a word.
    bool uyeKaydet(int satir, const QString &stokKodu);
    void uyeSil(int satir);
    // The ellipsis of the stock code: the stock lookup's choice, empty when none.
    QString uyeStokAra();

private:
    db::Connection &m_db;
    dialogs::Dialogs &m_dialogs;
    dialogs::ListDef m_gruplar;
    dialogs::ListDef m_uyeler;
    int m_odak = -1;

    QString grupDegeri(int satir, const QString &alan) const;
    QString uyeDegeri(int satir, const QString &alan) const;
    void gruplariAc(int odakId);
    void uyeleriAc();
};

} // namespace bx::catalogue
