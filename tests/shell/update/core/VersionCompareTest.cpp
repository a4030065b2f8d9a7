#include "shell/update/core/VersionCompare.h"

#include <gtest/gtest.h>

using namespace kelvarin::shell::update;

namespace {

struct VersionCase {
    const char* name;
    const char* current;
    const char* offered;
    bool newer;
};

class BuildNumber : public testing::TestWithParam<VersionCase> {};

TEST_P(BuildNumber, ComparesComponentByComponent) {
    const auto& c = GetParam();
    EXPECT_EQ(isNewerBuildNumber(c.current, c.offered), c.newer);
    EXPECT_EQ(isNewer(c.current, c.offered, VersionFormat::wfivBuildNumber), c.newer);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, BuildNumber,
    testing::Values(VersionCase{"last_component_higher", "2.1.00", "2.1.01", true},
                    VersionCase{"middle_component_higher", "2.1.00", "2.2", true},
                    VersionCase{"shorter_offer_compared_again", "2.1.00", "2", true},
                    VersionCase{"same", "2.1.00", "2.1.00", false},
                    VersionCase{"longer_offer_extra_ignored", "2.1.00", "2.1.00.5", false},
                    VersionCase{"tens_not_text_order", "2.1.00", "2.1.10", true},
                    VersionCase{"older_major", "2.1.00", "1.9.99", false},
                    VersionCase{"newer_major", "2.1.00", "10.0.00", true},
                    VersionCase{"older_minor", "2.1.00", "2.0.99", false},
                    VersionCase{"non_number_counts_as_zero", "2.1.00", "2.x.99", false},
                    VersionCase{"non_number_current", "2.beta.00", "2.0.01", true},
                    VersionCase{"empty_offer", "2.1.00", "", false},
                    VersionCase{"single_components", "2", "3", true},
                    VersionCase{"huge_component_is_zero", "2.1.00", "2.99999999999999999999999", false}),
    [](const auto& row) { return std::string(row.param.name); });

class SimpleString : public testing::TestWithParam<VersionCase> {};

TEST_P(SimpleString, OfferNewerWhenItSortsAfter) {
    const auto& c = GetParam();
    EXPECT_EQ(isNewer(c.current, c.offered, VersionFormat::wfivSimpleString), c.newer);
}

INSTANTIATE_TEST_SUITE_P(Versions, SimpleString,
                         testing::Values(VersionCase{"sorts_after", "2.1.00", "2.1.01", true},
                                         VersionCase{"same", "2.1.00", "2.1.00", false},
                                         VersionCase{"shorter_prefix_sorts_before", "2.1.00", "2", false},
                                         VersionCase{"text_order_not_numbers", "2.1.00", "10.0", false},
                                         VersionCase{"capitals_sort_before_small", "b", "B", false}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
