#include "calculators/RecentFiles.h"
#include "calculators/Session.h"
#include "support/RecordingUi.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

namespace kelvarin::calculators {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<std::string>;

struct AddCase {
    const char* name;
    Paths added; // in order
    Paths expected;
};

class RecentFilesAdd : public ::testing::TestWithParam<AddCase> {};

TEST_P(RecentFilesAdd, KeepsTheNewestNineWithoutCaseDuplicates) {
    RecentFiles list;
    for (const auto& path : GetParam().added)
        list.add(path);
    EXPECT_EQ(list.paths(), GetParam().expected);
    EXPECT_TRUE(list.reopenEnabled());
}

Paths numbered(int first, int last) {
    Paths paths;
    for (int k = first; k <= last; ++k)
        paths.push_back("/houses/doc" + std::to_string(k) + ".zlk");
    return paths;
}

Paths reversed(Paths paths) {
    std::ranges::reverse(paths);
    return paths;
}

INSTANTIATE_TEST_SUITE_P(Cases, RecentFilesAdd,
                         ::testing::Values(AddCase{"TenDocumentsLeaveTheLastNineNewestFirst", numbered(1, 10),
                                                   reversed(numbered(2, 10))},
                                           AddCase{"AnOlderEntryGivesWayToTheSamePathInOtherLetterCase",
                                                   {"C:\\A.zlk", "C:\\B.zlk", "c:\\a.ZLK"},
                                                   {"c:\\a.ZLK", "C:\\B.zlk"}},
                                           AddCase{"TheFirstEntryInOtherLetterCaseKeepsItsSpelling",
                                                   {"/h/Elm.zlk", "/H/ELM.ZLK"},
                                                   {"/h/Elm.zlk"}},
                                           AddCase{"AddingAMiddleEntryMovesItUp",
                                                   {"/a.zlk", "/b.zlk", "/c.zlk", "/a.zlk"},
                                                   {"/a.zlk", "/c.zlk", "/b.zlk"}},
                                           AddCase{"TheOldestEntryReaddedToAFullListDropsNothingElse",
                                                   [] {
                                                       Paths p = numbered(1, 9);
                                                       p.push_back("/houses/doc1.zlk");
                                                       return p;
                                                   }(),
                                                   [] {
                                                       Paths p = reversed(numbered(2, 9));
                                                       p.insert(p.begin(), "/houses/doc1.zlk");
                                                       return p;
                                                   }()},
                                           AddCase{"PathsThatCannotBeStoredAreLeftOut",
                                                   {"/a.zlk", "", "/odd\nname.zlk", "/odd\rname.zlk",
                                                    "/" + std::string(2045, 'x')},
                                                   {"/a.zlk"}},
                                           AddCase{"OnlyAsciiLettersFoldSoOtherLettersStayDistinct",
                                                   {"/h/\xC3\xA9.zlk", "/h/\xC3\x89.zlk"}, // é, É
                                                   {"/h/\xC3\x89.zlk", "/h/\xC3\xA9.zlk"}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(RecentFiles, CaptionsNumberTheEntriesAsAccessKeys) {
    RecentFiles list;
    list.add("/houses/Oak Lane.zlk");
    list.add("/houses/Elm Street.zlk");
    EXPECT_EQ(list.captions(), (Paths{"&1 /houses/Elm Street.zlk", "&2 /houses/Oak Lane.zlk"}));
}

TEST(RecentFiles, ClearEmptiesAndDisablesAndTellsTheMenu) {
    RecentFiles list;
    list.add("/a.zlk");
    int changes = 0;
    list.onChanged = [&] { ++changes; };
    list.clear();
    EXPECT_TRUE(list.paths().empty());
    EXPECT_FALSE(list.reopenEnabled());
    EXPECT_EQ(changes, 1);
}

// A ZELK.INI of the test's own.
class RecentFilesFile : public ::testing::Test {
protected:
    RecentFilesFile() {
        folder = fs::temp_directory_path() / ("kelvarin-recent-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
    }
    ~RecentFilesFile() override {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path ini() const { return folder / "ZELK.INI"; }
    void write(const std::string& text) const { std::ofstream(ini(), std::ios::binary) << text; }
    std::string contents() const {
        std::ifstream in(ini(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    RecentFiles restored() const {
        RecentFiles list;
        list.restore(workspace::DefaultsFile(ini()).snapshot());
        return list;
    }

    fs::path folder;
};

struct RestoreCase {
    const char* name;
    const char* ini;
    Paths expected;
    bool enabled;
};

class RecentFilesRestore : public RecentFilesFile, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RecentFilesRestore, ReadsTheItemsAndTheMenuState) {
    write(GetParam().ini);
    const RecentFiles list = restored();
    EXPECT_EQ(list.paths(), GetParam().expected);
    EXPECT_EQ(list.reopenEnabled(), GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecentFilesRestore,
    ::testing::Values(
        RestoreCase{"NoFile", "", {}, true},
        RestoreCase{"ItemsInOrderAndTheMenuDisabled",
                    "[MRU]\r\nmnuFileReopen.Enabled=False\r\n[MRU.mnuFileReopenMRU.Items]\r\nCount=2\r\n"
                    "Item0=/h/Elm Street.zlk\r\nItem1=/h/Oak.zlk\r\n",
                    {"/h/Elm Street.zlk", "/h/Oak.zlk"},
                    false},
        RestoreCase{"TheStateInAnyLetterCase", "[mru]\nMNUFILEREOPEN.ENABLED=fAlSe\n", {}, false},
        RestoreCase{"AnyOtherStateLeavesTheMenuEnabled", "[MRU]\nmnuFileReopen.Enabled=no\n", {}, true},
        RestoreCase{
            "CountZeroIgnoresTheItems", "[MRU.mnuFileReopenMRU.Items]\nCount=0\nItem0=/h/a.zlk\n", {}, true},
        RestoreCase{"NoCountIgnoresTheItems", "[MRU.mnuFileReopenMRU.Items]\nItem0=/h/a.zlk\n", {}, true},
        RestoreCase{"CountBelowTheItemsReadsOnlyCount",
                    "[MRU.mnuFileReopenMRU.Items]\nCount=1\nItem0=/h/a.zlk\nItem1=/h/b.zlk\n",
                    {"/h/a.zlk"},
                    true},
        RestoreCase{"MissingEmptyAndRepeatedItemsAreLeftOut",
                    "[MRU.mnuFileReopenMRU.Items]\nCount=5\nItem0=/h/a.zlk\nItem2=\nItem3=/H/A.ZLK\n"
                    "Item4=/h/b.zlk\n",
                    {"/h/a.zlk", "/h/b.zlk"},
                    true},
        RestoreCase{"AHugeCountReadsOnlyTheKeysPresent",
                    "[MRU.mnuFileReopenMRU.Items]\nCount=2000000000\nItem0=/h/a.zlk\n",
                    {"/h/a.zlk"},
                    true},
        RestoreCase{"MoreThanNineItemsKeepTheFirstNine",
                    "[MRU.mnuFileReopenMRU.Items]\nCount=10\nItem0=/0\nItem1=/1\nItem2=/2\nItem3=/3\n"
                    "Item4=/4\nItem5=/5\nItem6=/6\nItem7=/7\nItem8=/8\nItem9=/9\n",
                    {"/0", "/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"},
                    true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(RecentFilesFile, SavedListRestoresAndOtherSectionsStay) {
    write("; my figures\r\n[Ratios]\r\nHousing=28\r\n[MRU.mnuFileReopenMRU.Items]\r\nCount=3\r\n"
          "Item0=/old/0.zlk\r\nItem1=/old/1.zlk\r\nItem2=/old/2.zlk\r\n");
    RecentFiles list;
    list.add("/h/Oak.zlk");
    list.add(" /h/blank at the start.zlk");
    workspace::DefaultsFile file(ini());
    ASSERT_TRUE(file.apply(list.changes()));

    // The erased section goes and comes back at the end, after a blank line.
    EXPECT_EQ(contents(), "; my figures\r\n[Ratios]\r\nHousing=28\r\n\r\n[MRU.mnuFileReopenMRU.Items]\r\n"
                          "Count=2\r\nItem0=\" /h/blank at the start.zlk\"\r\nItem1=/h/Oak.zlk\r\n\r\n"
                          "[MRU]\r\nmnuFileReopen.Enabled=True\r\n");
    const RecentFiles back = restored();
    EXPECT_EQ(back.paths(), list.paths());
    EXPECT_TRUE(back.reopenEnabled());
}

TEST_F(RecentFilesFile, ClearHistoryPersistsAsNoItemsAndADisabledMenu) {
    write("[MRU]\r\nmnuFileReopen.Enabled=True\r\n[MRU.mnuFileReopenMRU.Items]\r\nCount=1\r\nItem0=/h/"
          "a.zlk\r\n");
    RecentFiles list = restored();
    list.clear();
    workspace::DefaultsFile file(ini());
    ASSERT_TRUE(file.apply(list.changes()));

    const auto snapshot = file.snapshot();
    EXPECT_TRUE(snapshot.keys(RecentFilesSection).empty());
    EXPECT_EQ(snapshot.readString(RecentMenuSection, RecentMenuEnabledKey, ""), "False");
    const RecentFiles next = restored();
    EXPECT_TRUE(next.paths().empty());
    EXPECT_FALSE(next.reopenEnabled());
}

// The list behind a session's document commands.
class RecentDocumentsTest : public RecentFilesFile {
protected:
    RecentDocumentsTest()
        : session(workspace::RegionalSettings::unitedStates(), ui), recent(session.documents(), ui) {
        session.start(workspace::DefaultsFile(ini()), {2026, 12});
    }
    std::string document(const char* name, double loanAmount) {
        session.workspace().field("edtLA").writeFloat(loanAmount);
        const std::string path = (folder / name).string();
        session.documents().saveDocument(path);
        return path;
    }
    double loanAmount() { return session.workspace().field("edtLA").readFloat(); }

    testing::RecordingUi ui;
    Session session;
    RecentDocuments recent;
};

TEST_F(RecentDocumentsTest, OpenAndSaveAddTheDocumentAndOpenEnablesTheMenu) {
    const std::string a = document("a.zlk", 1000);
    EXPECT_EQ(recent.list().paths(), Paths{a});
    recent.mnuFileClearHistoryClick();
    ASSERT_TRUE(session.documents().openDocument(a));
    EXPECT_EQ(recent.list().paths(), Paths{a});
    EXPECT_TRUE(recent.list().reopenEnabled());
}

TEST_F(RecentDocumentsTest, ReopenReadsTheEntryAndMovesItToTheTop) {
    const std::string a = document("a.zlk", 1000);
    const std::string b = document("b.zlk", 2000);
    const std::string c = document("c.zlk", 3000);
    recent.list().setReopenEnabled(false); // a programmatic Reopen leaves the state alone
    ASSERT_EQ(recent.list().paths(), (Paths{c, b, a}));

    EXPECT_TRUE(recent.mnuFileReopenMRUClick(b));
    EXPECT_EQ(loanAmount(), 2000);
    EXPECT_EQ(session.workspace().state().DocumentFileName, b);
    EXPECT_EQ(recent.list().paths(), (Paths{b, c, a}));
    EXPECT_FALSE(recent.list().reopenEnabled());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(RecentDocumentsTest, AMissingOrBadReopenFileChangesNothingAndStaysInTheList) {
    const std::string a = document("a.zlk", 1000);
    const std::string b = document("b.zlk", 2000);
    const std::string gone = document("gone.zlk", 3000);
    const std::string c = document("c.zlk", 4000);
    fs::remove(gone);
    std::ofstream(b, std::ios::binary | std::ios::trunc) << "12\r\nnot a number\r\n";
    const Paths before{c, gone, b, a};
    ASSERT_EQ(recent.list().paths(), before);

    EXPECT_FALSE(recent.mnuFileReopenMRUClick(gone));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "The file " + gone + " does not exist.");
    EXPECT_THROW(recent.mnuFileReopenMRUClick(b), DocumentFailure);

    EXPECT_EQ(recent.list().paths(), before);
    EXPECT_EQ(session.workspace().state().DocumentFileName, c);
    EXPECT_EQ(loanAmount(), 4000);
}

TEST_F(RecentDocumentsTest, TheListIsSavedOnceAndAFailedWriteIsReported) {
    const std::string a = document("a.zlk", 1000);
    workspace::DefaultsFile file(ini());
    recent.saveOnce(file);
    recent.list().add("/later.zlk");
    recent.saveOnce(file);
    EXPECT_EQ(restored().paths(), Paths{a});

    RecentDocuments other(session.documents(), ui);
    fs::create_directories(folder / "a folder");
    workspace::DefaultsFile unwritable(folder / "a folder");
    other.saveOnce(unwritable);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, workspace::MessageIcon::Warning);
    EXPECT_NE(ui.messages[0].text.find("a folder"), std::string::npos);
}

} // namespace
} // namespace kelvarin::calculators
