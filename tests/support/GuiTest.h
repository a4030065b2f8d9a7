#pragma once
// Widget tests are linked into one program, so the program's libraries are linked once rather than
// into a copy per test class. Each test class registers under its own name; `gui_tests NAME [QTest
// options]` runs that class as QTEST_MAIN would.

#include <QTest>

namespace kelvarin::test {

using GuiTestRun = int (*)(int argc, char** argv);

// Returns true so that registration can initialise a namespace-scope constant.
bool registerGuiTest(const char* name, GuiTestRun run);

} // namespace kelvarin::test

#define KELVARIN_GUI_TEST(TestClass)                                                              \
    namespace {                                                                                   \
    [[maybe_unused]] const bool TestClass##Registered = ::kelvarin::test::registerGuiTest(        \
        #TestClass, [](int argc, char** argv) {                                                   \
            TestClass test;                                                                       \
            return QTest::qExec(&test, argc, argv);                                               \
        });                                                                                       \
    }
