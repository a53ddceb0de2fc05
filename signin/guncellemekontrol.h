#pragma once
// The update check as the sign-in and the main window ask it: is there a
// newer version, and run the wizard that installs it. The check itself is
// messaging's; the composition root hands one in.

namespace bx::signin {

class GuncellemeKontrol {
public:
    virtual ~GuncellemeKontrol() = default;
    virtual bool yeniSurumVar() = 0;
    virtual void sihirbaziCalistir() = 0;
};

} // namespace bx::signin
