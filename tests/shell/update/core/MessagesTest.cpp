/*
 * Checks that each update message builder returns exactly the expected caption, text and kind, by
 * running one parameterized test over a table of built messages and their expected values. The
 * table shows the shared text rules: lines are joined with "\r\n", an error detail is quoted with
 * a period added inside the quotes, and an empty detail becomes "Error unknown." A separate test
 * covers getInfoFailed, which returns a plain string rather than an UpdateMessage.
 */
#include "shell/update/core/Messages.h"

#include <gtest/gtest.h>

using namespace kelvarin::shell::update;

namespace {

// One table row: a message built by the code under test, and the caption, text and kind it must
// equal; name becomes the test's suffix, so it must be unique within the suite.
struct MessageCase {
    const char* name;
    UpdateMessage message;
    UpdateMessage expected;
};

class Texts : public testing::TestWithParam<MessageCase> {};

// The three fields are compared one by one, so a failure names the field that differs and
// UpdateMessage needs no equality operator of its own.
TEST_P(Texts, AreExact) {
    EXPECT_EQ(GetParam().message.caption, GetParam().expected.caption);
    EXPECT_EQ(GetParam().message.text, GetParam().expected.text);
    EXPECT_EQ(GetParam().message.kind, GetParam().expected.kind);
}

// Short aliases keep the rows readable; Information is written out because only the no-update row
// uses it.
constexpr auto W = MessageKind::Warning;
constexpr auto Q = MessageKind::Question;

// Rows with "_unknown" and "_with_error" suffixes pin both branches of connectionError and
// downloadError, and the askInstall pair shows that only the exit case appends the closing
// sentence with the program name. The name generator returns each row's name unchanged, which
// works because every name here uses only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Messages, Texts,
    testing::Values(
        MessageCase{"M1",
                    missingHomeUrl(),
                    {"Missing Home URL",
                     "Can not retrieve version information\r\nbecause no home url was provided.", W}},
        MessageCase{"M2",
                    missingTagInformation(),
                    {"Missing Tag Information",
                     "Can not retrieve version information\r\nbecause no tag information was provided.", W}},
        MessageCase{"M3_unknown",
                    connectionError(""),
                    {"Connection Error",
                     "Could not retrieve version information from the Internet.\r\nError unknown.", W}},
        MessageCase{"M3_with_error",
                    connectionError("Not Found"),
                    {"Connection Error",
                     "Could not retrieve version information from the Internet.\r\nError: \"Not Found.\"",
                     W}},
        MessageCase{"M4",
                    noUpdateFound(),
                    {"No Update Found", "There is no update available.", MessageKind::Information}},
        MessageCase{"M5_unknown",
                    downloadError(""),
                    {"Download Error", "Error occurred while downloading update.\r\nError unknown.", W}},
        MessageCase{"M5_with_error",
                    downloadError("Cancelled by the user"),
                    {"Download Error",
                     "Error occurred while downloading update.\r\nError: \"Cancelled by the user.\"", W}},
        MessageCase{"M6", cannotStartProgram(), {"Error", "Can not start program.", W}},
        MessageCase{"M7",
                    exceptionMessage("Disk full"),
                    {"Exception", "Error retrieving update information.\r\nException: Disk full.", W}},
        MessageCase{
            "Q1",
            askViewReadMe("2.1.00", "2.2.00"),
            {"Update Available",
             "Current version is 2.1.00.\r\nVersion 2.2.00 is available.\r\nWould you like to view the "
             "ReadMe file?",
             Q}},
        MessageCase{"Q2",
                    askDownload("2.1.00", "2.2.00"),
                    {"Update Available",
                     "Current version is 2.1.00.\r\nVersion 2.2.00 is available.\r\nDownload the update?",
                     Q}},
        MessageCase{
            "Q3_exit",
            askInstall(true, "Kelvarin"),
            {"Install Update", "Do you want to install the update now?\r\nThis will close Kelvarin.", Q}},
        MessageCase{"Q3_stay",
                    askInstall(false, "Kelvarin"),
                    {"Install Update", "Do you want to install the update now?", Q}},
        MessageCase{
            "Q4",
            askOverwrite("/tmp/update.EXE"),
            {"File Exists", "The file /tmp/update.EXE already exists.\r\nDo you want to overwrite it?", Q}}),
    [](const auto& row) { return std::string(row.param.name); });

// Unlike connectionError, the detail here follows a line break with no quotes and no added period.
TEST(GetInfoFailed, BreaksBeforeTheError) {
    EXPECT_EQ(getInfoFailed("Not Found"), "Get Info failed due to:\r\nNot Found");
}

} // namespace
