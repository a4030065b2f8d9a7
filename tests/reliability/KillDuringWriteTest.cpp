// A writer killed with SIGKILL at random moments leaves either the old or the new file whole;
// a write that the operating system refuses (file size limit: a full disk) leaves the old file.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

pid_t start(std::vector<std::string> args) {
    args.insert(args.begin(), KELVARIN_WRITE_LOOP);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    return pid;
}

class KillDuringWrite : public testing::TestWithParam<const char*> {
protected:
    KillDuringWrite() {
        folder = fs::temp_directory_path() / ("kelvarin-kill-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
    }
    ~KillDuringWrite() override {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path folder;
};

TEST_P(KillDuringWrite, TheFileIsAlwaysOneWholeVersion) {
    const std::string kind = GetParam();
    std::mt19937 random(std::random_device{}());
    int sawOld = 0, sawNew = 0;
    constexpr int kKills = 200;
    for (int round = 0; round < kKills; ++round) {
        const fs::path file = folder / ("file-" + std::to_string(round));
        const pid_t child = start({kind, file.string()});
        ASSERT_GT(child, 0);
        // Wait until the two versions are on disk, then let it write for a random while.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!fs::exists(file.string() + ".ready") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        ASSERT_TRUE(fs::exists(file.string() + ".ready")) << "the writer did not start";
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";

        const std::string now = readAll(file);
        const std::string a = readAll(file.string() + ".a");
        const std::string b = readAll(file.string() + ".b");
        ASSERT_NE(a, b);
        ASSERT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes, neither version";
        (now == a ? sawOld : sawNew)++;
    }
    // Both versions were caught on disk, so the kills really fell between and inside writes.
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0);
}

TEST_P(KillDuringWrite, AFullDiskKeepsTheOldFile) {
    const fs::path file = folder / "file";
    const pid_t child = start({GetParam(), file.string(), "512"});
    ASSERT_GT(child, 0);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the refused write was not reported, or changed the file";
}

INSTANTIATE_TEST_SUITE_P(Files, KillDuringWrite, testing::Values("document", "defaults"));

} // namespace
