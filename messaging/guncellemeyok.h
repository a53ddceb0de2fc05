#pragma once
// The update check until an update server is configured: never a newer
// version, nothing to install.
#include "signin/guncellemekontrol.h"

namespace bx::messaging {

class GuncellemeYok : public signin::GuncellemeKontrol {
public:
    bool yeniSurumVar() override;
    void sihirbaziCalistir() override;
};

} // namespace bx::messaging
