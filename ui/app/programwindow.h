#pragma once
// The composition root of the screens: the main window over app::Program with
// every subsystem's pages put in place, the dialogs bound to the window and
// the error capture with its screen. `main` builds one; so does every test
// that runs the whole window, so that a test sees the program's own wiring.
#include <memory>

namespace bx::app {
class Program;
} // namespace bx::app

namespace bx::errors {
class ErrorCapture;
} // namespace bx::errors

namespace bx::ui {

class HataEkrani;
class KatalogAramaSayfasi;
class MesajModulu;
class SepetModulu;
class SiparisModulu;
class HesapModulu;
class TfrmListeMain;

class ProgramWindow {
public:
    explicit ProgramWindow(app::Program &program);
    ~ProgramWindow();
    ProgramWindow(const ProgramWindow &) = delete;
    ProgramWindow &operator=(const ProgramWindow &) = delete;

    TfrmListeMain &pencere() { return *m_ana; }
    // Sign-in and the rest of the start; shows the window. False when the program ends.
    bool baslat();

    // The subsystems' pages, for those who drive them.
    KatalogAramaSayfasi &aramaSayfasi() { return *m_arama; }
    SepetModulu &sepetModulu() { return *m_sepet; }
    SiparisModulu &siparisModulu() { return *m_siparis; }
    HesapModulu &hesapModulu() { return *m_hesap; }
    MesajModulu &mesajModulu() { return *m_mesaj; }

private:
    app::Program &m_program;
    std::unique_ptr<TfrmListeMain> m_ana;
    std::unique_ptr<HataEkrani> m_hataEkrani;
    std::unique_ptr<errors::ErrorCapture> m_hataYakalama;
    KatalogAramaSayfasi *m_arama = nullptr;
    SepetModulu *m_sepet = nullptr;
    SiparisModulu *m_siparis = nullptr;
    HesapModulu *m_hesap = nullptr;
    MesajModulu *m_mesaj = nullptr;

    void sayfalariKur();
    void hataYakalamayiKur();
};

} // namespace bx::ui
