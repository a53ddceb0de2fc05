#pragma once
// The shared objects of one program run. Logic receives it by reference;
// nothing here is a global.
#include <memory>

class TProperties;
class TProgramUser;
class TStokBilgi;
class TDataListeModul;
namespace bx { class Dialogs; }

struct AppContext {
    TProperties *properties = nullptr;
    TProgramUser *user = nullptr;
    TStokBilgi *stok = nullptr;
    TDataListeModul *data = nullptr;
    bx::Dialogs *dialogs = nullptr;
};
