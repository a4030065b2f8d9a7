// The document reader: any bytes are read without a crash; an accepted file, written again and
// read again, gives the same workspace; a refused file changes nothing.
#include "FuzzInput.h"
#include "calculators/Session.h"
#include "loanmath/Numeric.h"
#include "workspace/CurrencyText.h"
#include "workspace/DocumentFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace kelvarin;

namespace {

class SilentUi : public workspace::UiPort {
public:
    void focus(std::string_view) override {}
    workspace::MessageAnswer message(std::string_view, workspace::MessageIcon, workspace::MessageButtons,
                                     std::string_view) override {
        return workspace::MessageAnswer::No;
    }
    void setPrintingAvailable(bool) override {}
    void setBusy(bool) override {}
    void refresh() override {}
};

struct Sessions {
    SilentUi ui;
    calculators::Session us{workspace::RegionalSettings::unitedStates(), ui};
    calculators::Session de{workspace::RegionalSettings::germanStyle(), ui};
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("kelvarin-fuzz-" + std::to_string(::getpid()) + ".zlk");
    Sessions() {
        for (calculators::Session* s : {&us, &de})
            s->start(workspace::DefaultsFile(std::filesystem::path()), calculators::LocalDate{2026, 12});
    }
};

std::string documentOf(calculators::Session& session) {
    return workspace::writeDocument(session.workspace(), session.held());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Sessions sessions;
    fuzz::Input input(data, size);
    calculators::Session& session = input.byte() % 2 ? sessions.de : sessions.us;
    const std::string_view bytes = input.rest();

    // The pure reader first: both answers are fine, neither may crash.
    const workspace::ParsedDocument parsed = workspace::parseDocument(bytes, session.workspace().regional());

    // The staged read of the program, from a file.
    std::ofstream(sessions.file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const std::string before = documentOf(session);
    bool accepted = false;
    try {
        accepted = session.documents().openDocument(sessions.file.string());
    } catch (const calculators::DocumentFailure&) {
        if (documentOf(session) != before)
            std::abort(); // a refused file changed the workspace
    } catch (const loanmath::CalcError&) {
        // The file was taken; a recalculation after it failed, as it may in the window.
        accepted = true;
    } catch (const workspace::ConversionError&) {
        // The file was taken; its schedule holds a text the annual summary cannot read, which the
        // window reports through its error handler.
        accepted = true;
    }
    if (accepted != parsed.content.has_value())
        std::abort(); // the staged read and the reader disagree
    if (!accepted)
        return 0;

    // Written again and read again: the same document.
    const std::string written = documentOf(session);
    const workspace::ParsedDocument again = workspace::parseDocument(written, session.workspace().regional());
    if (!again.content)
        std::abort(); // the program cannot read what it wrote
    workspace::Workspace copy(session.workspace().regional());
    workspace::HeldValues held = session.held();
    workspace::applyDocument(copy, held, *again.content);
    if (workspace::writeDocument(copy, held) != written)
        std::abort(); // a round trip changed the document
    return 0;
}
