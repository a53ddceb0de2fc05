#pragma once
// One terminal for whole-window tests: a copied embedded database, the
// settings folder beside it, the program's own widget dialogs, and the
// program built by its composition roots (app::Program and
// ui::ProgramWindow) as `main` builds it. Errors that reach the error capture
// are kept in `hatalar` instead of opening the error screen, unless
// `hataEkrani` asks for the program's own capture (log, error window).
#include "app/program.h"
#include "settings/companysettings.h"
#include "settings/properties.h"
#include "signin/datalistemodul.h"
#include "signin/programuser.h"
#include "tests/support/testdb.h"
#include "ui/app/frmlistemain.h"
#include "ui/app/programwindow.h"
#include "ui/common/widgetdialogs.h"

#include <QStringList>
#include <memory>

namespace bx::test {

struct Terminal {
    TestDatabase tdb;
    ui::WidgetDialogs dialogs;
    app::Program program;
    settings::TProperties *props = &program.properties();
    settings::TAyar &ayar = program.ayar();
    signin::TProgramUser &user = program.user();
    signin::TDataListeModul *data = &program.data();
    signin::AppContext &ctx = program.context();
    QStringList hatalar;
    // True: the program's own error capture stays in place (its window, its log).
    bool hataEkrani = false;

    // kind: the provisioned sign-in kind, 0 customer, 1 representative;
    // kurulumKlasoru: where an update installs (empty: the program's folder);
    // items: the size of the demo database.
    explicit Terminal(int kind, const QString &kurulumKlasoru = QString(), int items = kTemplateItems)
        : tdb(items), program(dialogs, {tdb.dir(), tdb.path(), kurulumKlasoru})
    {
        props->writeTerminal(1, kind);
    }

    // The program's window, as a start of the program opens it; a window
    // opened before closes first (as when the program ends).
    ui::TfrmListeMain &pencereAc()
    {
        m_pencere.reset();
        m_pencere = std::make_unique<ui::ProgramWindow>(program);
        if (!hataEkrani)
            ctx.hataYakala = [this](const std::exception &e) { hatalar << QString::fromUtf8(e.what()); };
        return m_pencere->pencere();
    }
    ui::ProgramWindow &pencere() { return *m_pencere; }

private:
    std::unique_ptr<ui::ProgramWindow> m_pencere;
};

} // namespace bx::test
