#pragma once
// The update check as the program asks it: is there a newer version, and run
// the wizard that installs it.
class GuncellemeKontrol {
public:
    virtual ~GuncellemeKontrol() = default;
    virtual bool yeniSurumVar() = 0;
    virtual void sihirbaziCalistir() = 0;
};

// Until an update server is configured: never a newer version, nothing to install.
class GuncellemeYok : public GuncellemeKontrol {
public:
    bool yeniSurumVar() override { return false; }
    void sihirbaziCalistir() override {}
};
