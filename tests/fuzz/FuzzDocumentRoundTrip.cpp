// The document reader and writer: a document the reader accepts, put into a workspace and written,
// reads back and writes again line for line.
#include "DocumentFuzzing.h"
#include "FuzzInput.h"

using namespace kelvarin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static workspace::Workspace us{workspace::RegionalSettings::unitedStates()};
    static workspace::Workspace de{workspace::RegionalSettings::germanStyle()};
    fuzz::Input input(data, size);
    workspace::Workspace& ws = input.byte() % 2 ? de : us;
    const workspace::ParsedDocument parsed = workspace::parseDocument(input.rest(), ws.regional());
    if (parsed.content) {
        workspace::HeldValues held;
        fuzz::checkRoundTrip(ws, held, *parsed.content);
    }
    return 0;
}
