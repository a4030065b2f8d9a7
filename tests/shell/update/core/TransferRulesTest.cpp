#include "shell/update/core/TransferRules.h"

#include <gtest/gtest.h>

using namespace kelvarin::shell::update;

namespace {

TEST(IsSecureAddress, OnlyHttpsWithAHost) {
    EXPECT_TRUE(isSecureAddress("https://www.larkmoor.example/zelk.htm"));
    EXPECT_TRUE(isSecureAddress("HTTPS://host.example"));
    EXPECT_FALSE(isSecureAddress("http://www.larkmoor.example/zelk.htm"));
    EXPECT_FALSE(isSecureAddress("https://"));
    EXPECT_FALSE(isSecureAddress("https:///zelk.htm"));
    EXPECT_FALSE(isSecureAddress("ftp://host.example/x"));
    EXPECT_FALSE(isSecureAddress("zelk.htm"));
    EXPECT_FALSE(isSecureAddress(""));
}

TEST(RedirectGuard, FollowsFiveInARowThenRefuses) {
    RedirectGuard guard;
    for (int i = 0; i < kMaxRedirects; ++i)
        EXPECT_EQ(guard.follow("https://host.example/next"), "") << "redirect " << i + 1;
    EXPECT_EQ(guard.follow("https://host.example/next"), "Too many redirects (more than 5 in a row)");
    guard.reset();
    EXPECT_EQ(guard.follow("https://host.example/next"), "");
}

TEST(RedirectGuard, RefusesPlainHttpWithoutCountingIt) {
    RedirectGuard guard;
    EXPECT_EQ(guard.follow("http://host.example/zelk.htm"),
              "Redirect to an address that is not https refused: http://host.example/zelk.htm");
    EXPECT_EQ(guard.followed(), 0);
}

TEST(StatusError, ReasonTextOrTheStatus) {
    EXPECT_EQ(statusError(404, "Not Found"), "Not Found");
    EXPECT_EQ(statusError(404, ""), "HTTP status 404");
}

TEST(ProgressLine, GroupsThousandsAndCopesWithoutATotal) {
    EXPECT_EQ(progressLine(12288, 1048576), "12,288 of 1,048,576 bytes received.");
    EXPECT_EQ(progressLine(0, 999), "0 of 999 bytes received.");
    EXPECT_EQ(progressLine(1000, 1000), "1,000 of 1,000 bytes received.");
    EXPECT_EQ(progressLine(123456789, -1), "123,456,789 bytes received.");
    EXPECT_EQ(progressLine(5, 0), "5 bytes received.");
    EXPECT_EQ(groupThousands(-1234), "-1,234");
}

struct BarCase {
    const char* name;
    int present;
    std::int64_t received;
    std::int64_t total;
    int position;
};

class ProgressPosition : public testing::TestWithParam<BarCase> {};

TEST_P(ProgressPosition, MovesForwardOnly) {
    const auto& c = GetParam();
    EXPECT_EQ(progressPosition(c.present, c.received, c.total), c.position);
}

INSTANTIATE_TEST_SUITE_P(
    Bar, ProgressPosition,
    testing::Values(BarCase{"integer_division", 0, 12288, 1048576, 1}, BarCase{"half", 1, 500, 1000, 50},
                    BarCase{"never_back", 60, 500, 1000, 60}, BarCase{"complete", 99, 1000, 1000, 100},
                    BarCase{"more_than_announced", 10, 2000, 1000, 100},
                    BarCase{"no_total_stays", 7, 5000, -1, 7}, BarCase{"zero_total_stays", 7, 5000, 0, 7},
                    BarCase{"huge_file", 0, 4'000'000'000'000LL, 8'000'000'000'000LL, 50}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SaveName, FilterExtensionOnlyForANameWithoutOne) {
    EXPECT_EQ(withFilterExtension("/home/u/update", 0), "/home/u/update.EXE");
    EXPECT_EQ(withFilterExtension("/home/u/update", 1), "/home/u/update.ZIP");
    EXPECT_EQ(withFilterExtension("/home/u/update", 2), "/home/u/update");
    EXPECT_EQ(withFilterExtension("/home/u/update.bin", 0), "/home/u/update.bin");
    EXPECT_EQ(withFilterExtension("/home/u.v/update", 0), "/home/u.v/update.EXE");
}

TEST(SaveName, FolderTargetGetsTheDefaultName) {
    EXPECT_EQ(downloadTarget("/tmp/", "zelk22.exe"), "/tmp/zelk22.exe");
    EXPECT_EQ(downloadTarget("C:\\Temp\\", "zelk22.exe"), "C:\\Temp\\zelk22.exe");
    EXPECT_EQ(downloadTarget("/tmp/x.exe", "zelk22.exe"), "/tmp/x.exe");
}

TEST(LocalFileName, PlainNameFromTheAddress) {
    EXPECT_EQ(localFileName("https://host.example/notes/readme.html"), "readme.html");
    EXPECT_EQ(localFileName("https://host.example/notes/readme.html?v=2#top"), "readme.html");
    EXPECT_EQ(localFileName("https://host.example/notes/"), "ReadMe");
    EXPECT_EQ(localFileName("https://host.example/notes/.."), "ReadMe");
    EXPECT_EQ(localFileName("https://host.example/a\\b"), "ReadMe");
}

TEST(Errors, TimeoutTextNamesTheLimit) {
    EXPECT_EQ(timeoutError(kTransferTimeout), "No answer from the server for 30 seconds");
    EXPECT_EQ(timeoutError(std::chrono::milliseconds(200)), "No answer from the server for 200 milliseconds");
    EXPECT_EQ(tooLargeError(kMaxPageBytes), "The answer is larger than 1,048,576 bytes");
}

} // namespace
