#include "calculators/Session.h"
#include "support/HostileDocuments.h"
#include "workspace/DocumentFile.h"
#include "workspace/SilentUi.h"

#include <gtest/gtest.h>

#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelvarin::calculators {
namespace {

namespace fs = std::filesystem;
using testing::HostileOutcome;

// Each file is opened by a fresh program state in a child process, so that the child's peak
// memory (its rusage) is the open's alone; its exit status tells how the open ended. The time of
// each open is kelvarin_bench's HostileDocumentOpen.
class HostileDocuments : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() / ("kelvarin-hostile-" + std::to_string(std::random_device{}()));
        fs::create_directories(m_folder);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_folder, ec);
    }

    enum Exit { Opened = 0, Refused = 1, Missing = 2, Failed = 3, NotRun = 4 };
    struct Run {
        int exit = NotRun;
        long peakKiB = 0;
    };
    Run openInChild(const fs::path& path) const {
        const pid_t pid = ::fork();
        if (pid == 0) {
            int code = Failed;
            try {
                workspace::SilentUi ui;
                Session session(workspace::RegionalSettings::unitedStates(), ui);
                session.start(workspace::DefaultsFile(m_folder / "ZELK.INI"), {2026, 12});
                if (!path.empty())
                    code = session.documents().openDocument(path.string()) ? Opened : Missing;
                else
                    code = Opened;
            } catch (const DocumentFailure&) {
                code = Refused;
            } catch (...) {
                code = Failed;
            }
            ::_exit(code);
        }
        Run run;
        int status = 0;
        struct rusage usage {};
        if (::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status))
            run.exit = WEXITSTATUS(status);
        run.peakKiB = usage.ru_maxrss;
        return run;
    }
    fs::path m_folder;
};

// Under AddressSanitizer the shadow memory and the freed-block quarantine dwarf what the reader
// uses: there only the outcome of each file is checked.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryMeasured = false;
#else
constexpr bool kMemoryMeasured = true;
#endif

TEST_F(HostileDocuments, EachOpensOrIsRefusedInBoundedMemory) {
    std::string good;
    {
        workspace::SilentUi ui;
        Session session(workspace::RegionalSettings::unitedStates(), ui);
        session.start(workspace::DefaultsFile(m_folder / "ZELK.INI"), {2026, 12});
        session.calculators().ResetAllToSamples();
        good = workspace::writeDocument(session.workspace(), session.held());
    }
    const Run bare = openInChild({});
    ASSERT_EQ(bare.exit, Opened);
    for (const testing::HostileDocument& file : testing::makeHostileDocuments(m_folder, good)) {
        const Run run = openInChild(file.path);
        switch (file.outcome) {
        case HostileOutcome::Opens:
            EXPECT_EQ(run.exit, Opened) << file.name;
            break;
        case HostileOutcome::Refused:
            EXPECT_EQ(run.exit, Refused) << file.name;
            break;
        case HostileOutcome::Missing:
            EXPECT_EQ(run.exit, Missing) << file.name;
            break;
        case HostileOutcome::OpensOrRefused:
            EXPECT_TRUE(run.exit == Opened || run.exit == Refused) << file.name << ": " << run.exit;
            break;
        }
        // The program's own state and the file's bytes are the rest; 100 MB is the goal.
        if (kMemoryMeasured)
            EXPECT_LT(run.peakKiB - bare.peakKiB, 100 * 1024) << file.name;
        RecordProperty(file.name + "_peak_kib", std::to_string(run.peakKiB - bare.peakKiB));
    }
}

} // namespace
} // namespace kelvarin::calculators
