#include "workspace/AtomicFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelvarin::workspace {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

class AtomicFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        m_folder = fs::temp_directory_path() / ("kelvarin-atomic-" + std::to_string(random()));
        fs::create_directories(m_folder);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_folder, ec);
    }
    static std::string contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void put(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    std::set<std::string> names() const {
        std::set<std::string> out;
        for (const auto& entry : fs::directory_iterator(m_folder))
            out.insert(entry.path().filename().string());
        return out;
    }
    // Runs step in a child process, as the unprivileged user when the tests run as root (so that
    // folder permissions restrict it); true when it returned true.
    static bool inChild(bool dropRoot, const std::function<bool()>& step) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (dropRoot && ::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
                ::_exit(3);
            ::_exit(step() ? 0 : 1);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    fs::path m_folder;
};

TEST_F(AtomicFile, TargetsThatAreNotRegularFilesAreRefusedUntouched) {
    const fs::path fifo = m_folder / "pipe.zlk";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(m_folder / "folder.zlk");
    fs::create_symlink(fifo, m_folder / "to-pipe.zlk");
    fs::create_symlink(m_folder / "folder.zlk", m_folder / "to-folder.zlk");
    std::vector<std::pair<std::string, fs::file_type>> cases{{"pipe.zlk", fs::file_type::fifo},
                                                              {"to-pipe.zlk", fs::file_type::fifo},
                                                              {"folder.zlk", fs::file_type::directory},
                                                              {"to-folder.zlk", fs::file_type::directory}};
    // A null device of our own: as root the write would otherwise have replaced it.
    if (::geteuid() == 0 && ::mknod((m_folder / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
        fs::create_symlink(m_folder / "null", m_folder / "to-null.zlk");
        cases.emplace_back("to-null.zlk", fs::file_type::character);
    }
    const std::set<std::string> before = names();
    for (const auto& [name, type] : cases) {
        const WriteResult result = writeFileAtomically(m_folder / name, "bytes\r\n");
        EXPECT_FALSE(result) << name;
        EXPECT_NE(result.message.find(name), std::string::npos) << result.message;
        EXPECT_TRUE(result.message.find("not a regular file") != std::string::npos ||
                    result.message.find("is a folder") != std::string::npos)
            << result.message;
        EXPECT_EQ(fs::status(m_folder / name).type(), type) << name;
    }
    EXPECT_EQ(names(), before) << "nothing written beside them";
}

TEST_F(AtomicFile, TemporariesOfKilledSavesGoAtTheNextSave) {
    const fs::path target = m_folder / "loan.zlk";
    put(target, "old\r\n");
    // A save killed halfway leaves its temporary behind.
    EXPECT_FALSE(inChild(false, [&] {
        return static_cast<bool>(writeFileAtomically(target, std::string(4096, 'x'), [] {
            ::raise(SIGKILL);
            return std::string();
        }));
    }));
    std::set<std::string> left = names();
    left.erase("loan.zlk");
    ASSERT_EQ(left.size(), 1u);
    const fs::path killed = m_folder / *left.begin();

    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    const fs::path busy = m_folder / ".loan.zlk.tmp-0123456789ab"; // a save in progress holds its lock
    const fs::path young = m_folder / ".loan.zlk.tmp-ba9876543210"; // just created, lock not yet taken
    const std::vector<std::string> others{".other.zlk.tmp-0123456789ab", ".loan.zlk.tmp-short", "loan.zlk.bak",
                                          ".loan.zlk.tmp-0123456789AB"};
    for (const fs::path& path : {busy, young})
        put(path, "partial");
    for (const std::string& other : others)
        put(m_folder / other, "theirs");
    for (const fs::path& path : {killed, busy})
        fs::last_write_time(path, longAgo);
    for (const std::string& other : others)
        fs::last_write_time(m_folder / other, longAgo);
    const int lock = ::open(busy.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);

    EXPECT_TRUE(writeFileAtomically(target, "new\r\n"));
    ::close(lock);
    EXPECT_EQ(contents(target), "new\r\n");
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::exists(busy));
    EXPECT_TRUE(fs::exists(young));
    for (const std::string& other : others)
        EXPECT_TRUE(fs::exists(m_folder / other)) << other;
}

TEST_F(AtomicFile, ReplacingKeepsOwnerModeAndHardLinks) {
    const fs::path target = m_folder / "loan.zlk";
    put(target, "old\r\n");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(target.c_str(), kNobody, kNobody), 0);
    }
    ASSERT_TRUE(writeFileAtomically(target, "new\r\n"));
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(info.st_uid, kNobody);
        EXPECT_EQ(info.st_gid, kNobody);
    }

    const fs::path other = m_folder / "other-name.zlk";
    fs::create_hard_link(target, other);
    ASSERT_TRUE(writeFileAtomically(target, "linked\r\n"));
    EXPECT_EQ(contents(other), "linked\r\n");
    EXPECT_EQ(fs::hard_link_count(target), 2u);
}

TEST_F(AtomicFile, AWritableFileInAFolderTheUserCannotWriteIsWrittenInPlace) {
    const fs::path folder = m_folder / "shared";
    fs::create_directory(folder);
    const fs::path target = folder / "loan.zlk";
    put(target, std::string(10000, 'o'));
    fs::permissions(target, fs::perms::all);
    const fs::perms readOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(folder, readOnlyFolder);

    // Longer, then shorter than what was there: the file is cut to the new size.
    EXPECT_TRUE(inChild(true, [&] { return static_cast<bool>(writeFileAtomically(target, std::string(20000, 'n'))); }));
    EXPECT_EQ(contents(target), std::string(20000, 'n'));
    EXPECT_TRUE(inChild(true, [&] { return static_cast<bool>(writeFileAtomically(target, "short\r\n")); }));
    EXPECT_EQ(contents(target), "short\r\n");
    // A failure reported before the first byte leaves the old content.
    EXPECT_FALSE(inChild(true, [&] {
        return static_cast<bool>(writeFileAtomically(target, "lost", [] { return std::string("disk full"); }));
    }));
    EXPECT_EQ(contents(target), "short\r\n");
    // A new file still needs a writable folder.
    EXPECT_FALSE(inChild(true, [&] { return static_cast<bool>(writeFileAtomically(folder / "new.zlk", "x")); }));
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
}

} // namespace
} // namespace kelvarin::workspace
