// The program's staged read (File Open): a file it refuses changes nothing, it refuses only what
// the reader refuses or a schedule the page could not read, and what it writes after opening a
// file reads back and round-trips.
#include "DocumentFuzzing.h"
#include "FuzzInput.h"
#include "calculators/Session.h"
#include "loanmath/Numeric.h"
#include "workspace/SilentUi.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace kelvarin;

namespace {

struct Sessions {
    workspace::SilentUi ui{workspace::MessageAnswer::No};
    calculators::Session us{workspace::RegionalSettings::unitedStates(), ui};
    calculators::Session de{workspace::RegionalSettings::germanStyle(), ui};
    // Workspaces for the round trip, apart from the sessions'.
    workspace::Workspace usScratch{workspace::RegionalSettings::unitedStates()};
    workspace::Workspace deScratch{workspace::RegionalSettings::germanStyle()};
    std::filesystem::path file = folder() / ("kelvarin-fuzz-" + std::to_string(::getpid()) + ".zlk");
    Sessions() {
        for (calculators::Session* s : {&us, &de})
            s->start(workspace::DefaultsFile(std::filesystem::path()), calculators::LocalDate{2026, 12});
    }
    ~Sessions() {
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }
    // Memory-backed where there is one: the file is written for every input.
    static std::filesystem::path folder() {
        std::error_code ec;
        return std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                             : std::filesystem::temp_directory_path();
    }
};

std::string documentOf(calculators::Session& session) {
    return workspace::writeDocument(session.workspace(), session.held());
}

// What a refused file must leave alone, copied rather than written out (formatting every field
// for every input would cost more than the read it checks).
struct Snapshot {
    std::vector<std::u32string> fields;
    std::vector<std::string> choices;
    std::vector<std::vector<std::string>> schedule;
    workspace::HeldValues held;
    std::string document;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshotOf(calculators::Session& session) {
    workspace::Workspace& ws = session.workspace();
    Snapshot s{{}, {}, ws.grid("grdAmortization").cells(), session.held(), ws.state().DocumentFileName};
    for (const auto& field : ws.fields())
        s.fields.push_back(field.text());
    for (const auto& choice : ws.choices())
        s.choices.push_back(choice.text() + "#" + std::to_string(choice.index()));
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Sessions sessions;
    fuzz::Input input(data, size);
    const bool german = input.byte() % 2;
    calculators::Session& session = german ? sessions.de : sessions.us;
    const std::string_view bytes = input.rest();
    const workspace::ParsedDocument parsed = workspace::parseDocument(bytes, session.workspace().regional());

    std::ofstream(sessions.file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const Snapshot before = snapshotOf(session);
    bool accepted = false;
    try {
        accepted = session.documents().openDocument(sessions.file.string());
    } catch (const calculators::DocumentFailure& failure) {
        if (!(snapshotOf(session) == before))
            std::abort(); // a refused file changed the workspace
        if (parsed.content && std::string_view(failure.what()).find("schedule rows cannot be read") ==
                                  std::string_view::npos)
            std::abort(); // refused a file the reader takes, for another reason than its rows
        return 0;
    } catch (const loanmath::CalcError&) {
        // The file was taken; the recalculation after it failed (an absurd rate), as it may in the
        // window, which reports it.
        accepted = true;
    }
    if (accepted != parsed.content.has_value())
        std::abort(); // the staged read took a file the reader refuses
    if (!accepted)
        return 0;
    const workspace::ParsedDocument reopened =
        workspace::parseDocument(documentOf(session), session.workspace().regional());
    if (!reopened.content)
        std::abort(); // the program cannot read what it wrote
    workspace::HeldValues held = session.held();
    fuzz::checkRoundTrip(german ? sessions.deScratch : sessions.usScratch, held, *reopened.content);
    return 0;
}
