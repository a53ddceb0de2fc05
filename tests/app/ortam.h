#pragma once
// One program run for logic tests: a fresh embedded database, scripted
// dialogs, the settings objects, the user record and the data module.
#include "app/appcontext.h"
#include "settings/companysettings.h"
#include "settings/properties.h"
#include "signin/datalistemodul.h"
#include "signin/programuser.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QStringList>
#include <memory>

struct Ortam {
    bx::test::TestDatabase tdb;
    bx::test::ScriptedDialogs dialogs;
    std::unique_ptr<TProperties> props;
    TAyar ayar;
    TProgramUser user;
    std::unique_ptr<TDataListeModul> data;
    AppContext ctx;
    QStringList hatalar; // what reached the error capture

    explicit Ortam(int terminal = 1, int girisTuru = TDataListeModul::GirisMusteri)
    {
        props = std::make_unique<TProperties>(tdb.dir());
        props->writeEmbeddedPath(tdb.path());
        props->writeTerminal(terminal, girisTuru == TDataListeModul::GirisPlasiyer ? 1 : 0);
        user.TerninalNo = terminal;
        data = std::make_unique<TDataListeModul>(*props, user, dialogs);
        ctx.properties = props.get();
        ctx.ayar = &ayar;
        ctx.user = &user;
        ctx.data = data.get();
        ctx.dialogs = &dialogs;
        ctx.hataYakala = [this](const std::exception &e) { hatalar << QString::fromUtf8(e.what()); };
    }
    // A second connection on the same file, to look at rows as the server has them.
    std::unique_ptr<bx::db::Connection> bak() const { return tdb.connect(QStringLiteral("bak")); }
};
