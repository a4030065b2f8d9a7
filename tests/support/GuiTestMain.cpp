#include "GuiTest.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace kelvarin::test {
namespace {

std::map<std::string, GuiTestRun>& registry() {
    static std::map<std::string, GuiTestRun> tests;
    return tests;
}

} // namespace

bool registerGuiTest(const char* name, GuiTestRun run) {
    registry().emplace(name, run);
    return true;
}

} // namespace kelvarin::test

int main(int argc, char** argv) {
    const auto& tests = kelvarin::test::registry();
    const auto found = argc > 1 ? tests.find(argv[1]) : tests.end();
    if (found == tests.end()) {
        std::fprintf(stderr, "usage: %s TEST [QTest options]\ntests:\n", argv[0]);
        for (const auto& [name, run] : tests)
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    // The test's own arguments: the program name, then what follows the test's name.
    std::vector<char*> args{argv[0]};
    args.insert(args.end(), argv + 2, argv + argc);
    args.push_back(nullptr);
    int count = argc - 1;

    QApplication app(count, args.data());
    app.setAttribute(Qt::AA_Use96Dpi, true);
    return found->second(count, args.data());
}
