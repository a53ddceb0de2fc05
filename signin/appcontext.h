#pragma once
// The shared objects of one program run, as every feature receives them: the
// settings, the signed-in user, the data module with its connections, the
// road to the user and the error capture. Logic takes it by reference;
// nothing here is a global. The composition root (app::Program) creates the
// objects and fills this; a feature above sign-in that needs more (the stock
// information of the catalogue) is handed it beside the context.
#include <exception>
#include <functional>

namespace bx::dialogs {
class Dialogs;
} // namespace bx::dialogs

namespace bx::settings {
class TAyar;
class TProperties;
} // namespace bx::settings

namespace bx::signin {

class TDataListeModul;
class TProgramUser;

struct AppContext {
    settings::TProperties *properties = nullptr;
    settings::TAyar *ayar = nullptr;
    TProgramUser *user = nullptr;
    TDataListeModul *data = nullptr;
    dialogs::Dialogs *dialogs = nullptr;

    // The application-wide error capture: every failure that no operation
    // catches ends here. Without one the error is only written to the debug log.
    std::function<void(const std::exception &)> hataYakala;
    void hata(const std::exception &e) const;
};

} // namespace bx::signin
