#pragma once
// The main function of a test that runs the program's window on the
// program's own application object (bx::ui::Uygulama), as `main` does: its
// last-resort error handler and Qt's Turkish texts come with it.
#include "ui/common/uygulama.h"

#include <QtTest>

#define BX_UYGULAMA_TEST_MAIN(TestObject)                                                                              \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        bx::ui::Uygulama app(argc, argv);                                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
