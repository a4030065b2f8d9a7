// The document reader alone: any bytes are read or refused without a crash, and what it accepts
// holds one value per value line and no more schedule rows than a schedule can have.
#include "FuzzInput.h"
#include "workspace/DocumentFile.h"

#include <cstdlib>

using namespace kelvarin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const workspace::RegionalSettings us = workspace::RegionalSettings::unitedStates();
    static const workspace::RegionalSettings de = workspace::RegionalSettings::germanStyle();
    fuzz::Input input(data, size);
    const workspace::RegionalSettings& regional = input.byte() % 2 ? de : us;
    const workspace::ParsedDocument parsed = workspace::parseDocument(input.rest(), regional);
    if (parsed.content && (parsed.content->values.size() != workspace::DocumentValueLines ||
                           parsed.content->rows.size() > 32767))
        std::abort();
    if (!parsed.content && parsed.error.reason.empty())
        std::abort(); // a refusal always says why
    return 0;
}
