#pragma once
// The composition root of the program's logic: the objects that live from
// start to end (settings, company settings, the signed-in user, the data
// module with its connections, the stock information, the update check) and
// the context through which the features reach them. `main` builds one, and
// so does every test that runs the whole program; such a test changes only
// what Secenekler names.
#include "signin/appcontext.h"

#include <QString>
#include <memory>

namespace bx::catalogue {
class TStokBilgi;
} // namespace bx::catalogue

namespace bx::dialogs {
class Dialogs;
} // namespace bx::dialogs

namespace bx::settings {
class TAyar;
class TProperties;
} // namespace bx::settings

namespace bx::signin {
class GuncellemeKontrol;
class TDataListeModul;
class TProgramUser;
} // namespace bx::signin

namespace bx::app {

// Memory freed by the program is kept for its next use rather than given back
// to the system (the program makes it so when it is built).
void serbestBellegiSakla();

class Program {
public:
    struct Secenekler {
        // The folder of Ayarlar.ini; empty: the program's folder.
        QString ayarKlasoru;
        // The embedded database to work on, written into the settings; empty:
        // the one the settings name.
        QString veritabani;
        // Where an update is installed; empty: the program's own folder.
        QString kurulumKlasoru = {};
    };

    // The dialogs belong to the caller and must outlive the program.
    explicit Program(dialogs::Dialogs &dialogs);
    Program(dialogs::Dialogs &dialogs, const Secenekler &secenekler);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    signin::AppContext &context() { return m_ctx; }
    dialogs::Dialogs &dialogs() { return *m_ctx.dialogs; }
    settings::TProperties &properties() { return *m_properties; }
    settings::TAyar &ayar() { return *m_ayar; }
    signin::TProgramUser &user() { return *m_user; }
    signin::TDataListeModul &data() { return *m_data; }
    catalogue::TStokBilgi &stok() { return *m_stok; }
    signin::GuncellemeKontrol &guncelleme() { return *m_guncelleme; }

    // The embedded demo database on first use: when no server is configured and
    // nothing lies at its path, it is made in the background behind the
    // waiting popup. Something there that cannot be the database (a folder, a
    // device, an empty or cut-short file) is refused, as is a settings key
    // file that cannot be read. False then (the user is told).
    bool demoVeritabaniHazirla();

private:
    std::unique_ptr<settings::TProperties> m_properties;
    std::unique_ptr<settings::TAyar> m_ayar;
    std::unique_ptr<signin::TProgramUser> m_user;
    std::unique_ptr<signin::TDataListeModul> m_data;
    std::unique_ptr<catalogue::TStokBilgi> m_stok;
    std::unique_ptr<signin::GuncellemeKontrol> m_guncelleme;
    signin::AppContext m_ctx;
};

} // namespace bx::app
