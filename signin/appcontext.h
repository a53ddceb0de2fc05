#pragma once
// The shared objects of one program run. Logic receives it by reference;
// nothing here is a global. Whoever starts the program creates the objects
// (AppObjects below does it for the program and for tests) and fills this.
#include <exception>
#include <functional>
#include <memory>

class TProperties;
class TAyar;
class TProgramUser;
class TStokBilgi;
class TDataListeModul;
namespace bx {
class Dialogs;
}

struct AppContext {
    TProperties *properties = nullptr;
    TAyar *ayar = nullptr;
    TProgramUser *user = nullptr;
    TStokBilgi *stok = nullptr; // created by the catalogue, may be null before it exists
    TDataListeModul *data = nullptr;
    bx::Dialogs *dialogs = nullptr;

    // The application-wide error capture: every failure that no operation
    // catches ends here. Without one the error is only written to the debug log.
    std::function<void(const std::exception &)> hataYakala;
    void hata(const std::exception &e) const;
};

// Owner of the objects that live from start to end of the program.
class AppObjects {
public:
    // Creates the settings objects, the user record and the data module; the
    // dialogs belong to the caller and must outlive this object.
    explicit AppObjects(bx::Dialogs &dialogs);
    ~AppObjects();
    AppObjects(const AppObjects &) = delete;
    AppObjects &operator=(const AppObjects &) = delete;

    AppContext &context() { return m_ctx; }
    TProperties &properties() { return *m_properties; }
    TAyar &ayar() { return *m_ayar; }
    TProgramUser &user() { return *m_user; }
    TDataListeModul &data() { return *m_data; }

private:
    std::unique_ptr<TProperties> m_properties;
    std::unique_ptr<TAyar> m_ayar;
    std::unique_ptr<TProgramUser> m_user;
    std::unique_ptr<TDataListeModul> m_data;
    AppContext m_ctx;
};
