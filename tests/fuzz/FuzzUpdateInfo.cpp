// The update check's product page reader: the META tag reader, the whole page, dates, file names and
// the version comparison take any text without a crash; comparing is consistent.
#include "FuzzInput.h"
#include "shell/update/core/ProductInfo.h"
#include "shell/update/core/VersionCompare.h"

#include <cstdlib>

using namespace kelvarin;
using namespace kelvarin::shell::update;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const std::uint8_t what = input.byte();
    const std::string_view a = input.part();
    const std::string_view b = input.rest();

    if (what % 2 == 0) {
        (void)readTag(a, b);
        (void)readTag(b, "Version");
        (void)readProductPage(b, InfoTags{}, what & 2 ? DateFormat::wfidDFSDate : DateFormat::wfidNone);
        (void)ParseDate(a);
        (void)DefaultFileName(a);
        return 0;
    }
    for (const VersionFormat format : {VersionFormat::wfivBuildNumber, VersionFormat::wfivSimpleString}) {
        // A version is never newer than itself, and never newer both ways.
        if (isNewer(a, a, format))
            std::abort();
        if (isNewer(a, b, format) && isNewer(b, a, format))
            std::abort();
    }
    return 0;
}
