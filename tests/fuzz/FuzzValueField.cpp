// Value fields: for every mask under both regional settings, any key sequence typed and the field
// left never crashes, and a text the field accepts shows the value it reads as (format, parse,
// format is stable).
#include "FuzzInput.h"
#include "workspace/FieldEntry.h"
#include "workspace/NumberText.h"
#include "workspace/ValueField.h"

#include <cstdlib>

using namespace kelvarin;
using workspace::MaskKind;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const workspace::RegionalSettings regional = input.regional();
    const auto mask = static_cast<MaskKind>(input.byte() % 11);
    const workspace::FieldDesign design{"edtFuzz", "pgFuzz", "", mask, "", "", "", false, true, true, true,
                                        (input.byte() & 1) != 0};
    workspace::ValueField field(design, regional);

    std::u32string typed;
    for (char32_t key : workspace::fromUtf8(input.rest())) {
        const char32_t c = workspace::typedCharacter(field, key);
        if (workspace::acceptsTyped(field, c))
            typed += c;
    }
    field.setTypedText(typed);
    const workspace::LeaveOutcome outcome = workspace::leaveField(field);
    if (!outcome.accepted())
        return 0;

    const std::string shown = field.textUtf8();
    if (field.mask().dataType == workspace::DataType::Whole) {
        const std::int32_t value = field.readWhole();
        field.writeWhole(value);
    } else {
        const double value = field.readFloat();
        field.writeFloat(value);
    }
    if (field.textUtf8() != shown)
        std::abort(); // the value read back shows as another text
    return 0;
}
