#pragma once
// The update check as the sign-in and the main window ask it: is there a
// newer version, and run the wizard that installs it. The check itself is
// messaging's; the composition root hands one in.
#include <QString>

namespace bx::signin {

class GuncellemeKontrol {
public:
    virtual ~GuncellemeKontrol() = default;
    virtual bool yeniSurumVar() = 0;
    // True when the new version is in place; the program then ends and the
    // new version starts.
    virtual bool sihirbaziCalistir() = 0;
    // After a successful wizard, the program to start once this one has
    // ended; empty otherwise.
    virtual QString baslatilacakProgram() const { return {}; }
};

} // namespace bx::signin
