#pragma once
// One program run for logic tests, built by the program's own composition
// root (app::Program) on a fresh copy of the template database, with scripted
// dialogs; errors that reach the error capture are kept in `hatalar`.
#include "app/program.h"
#include "settings/companysettings.h"
#include "settings/properties.h"
#include "signin/datalistemodul.h"
#include "signin/programuser.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QStringList>
#include <memory>

namespace bx::test {

struct Ortam {
    TestDatabase tdb;
    ScriptedDialogs dialogs;
    app::Program program{dialogs, {tdb.dir(), tdb.path()}};
    settings::TProperties *props = &program.properties();
    settings::TAyar &ayar = program.ayar();
    signin::TProgramUser &user = program.user();
    signin::TDataListeModul *data = &program.data();
    signin::AppContext &ctx = program.context();
    QStringList hatalar; // what reached the error capture

    explicit Ortam(int terminal = 1, int girisTuru = signin::TDataListeModul::GirisMusteri)
    {
        props->writeTerminal(terminal, girisTuru == signin::TDataListeModul::GirisPlasiyer ? 1 : 0);
        user.TerninalNo = terminal;
        ctx.hataYakala = [this](const std::exception &e) { hatalar << QString::fromUtf8(e.what()); };
    }
    // A second connection on the same file, to look at rows as the server has them.
    std::unique_ptr<db::Connection> bak() const { return tdb.connect(QStringLiteral("bak")); }
};

} // namespace bx::test
