// Amounts read back from grid texts (the prepayment list's reader and the annual summary's) and the
// report value formats: any text or any double gives a number, a text or a clear error, never a
// crash.
#include "FuzzInput.h"
#include "calculators/ScheduleGrids.h"
#include "loanmath/Numeric.h"
#include "workspace/CurrencyText.h"
#include "reports/ValueFormats.h"
#include "workspace/NumberText.h"
#include "workspace/TextGrid.h"

#include <cstring>

using namespace kelvarin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const workspace::RegionalSettings regional = input.regional();
    const std::uint8_t what = input.byte();

    if (what % 3 == 0) {
        // Any double, NaN, infinities and denormals included, in every report format.
        double value = 0;
        const std::string_view bytes = input.rest();
        std::memcpy(&value, bytes.data(), std::min(bytes.size(), sizeof value));
        (void)reports::currencyText(value, 10, regional);
        (void)reports::currencyText(value, 15, regional);
        (void)reports::number3Text(value, regional);
        (void)reports::generalText(value, reports::kGeneralPrecision, regional);
        (void)reports::generalText(value, 3, regional);
        return 0;
    }
    if (what % 3 == 1) {
        const std::string_view text = input.rest();
        try {
            (void)calculators::TextToCurrency(text, regional);
        } catch (const workspace::ConversionError&) {
        }
        try {
            (void)calculators::ChangeCurrencyStringToFloat(text, regional);
        } catch (const workspace::ConversionError&) {
        }
        return 0;
    }
    // A monthly grid of any texts summed by calendar year.
    workspace::TextGrid monthly;
    monthly.resize(1, 8);
    while (!input.empty()) {
        const int row = monthly.rowCount();
        monthly.resize(row + 1, 8);
        for (int c = 0; c < 8; ++c)
            monthly.setCell(c, row, std::string(input.part()));
    }
    workspace::TextGrid annual;
    annual.resize(2, 4);
    try {
        calculators::fillAnnualGrid(annual, monthly, regional);
    } catch (const workspace::ConversionError&) {
    } catch (const loanmath::CalcError&) {
    }
    return 0;
}
