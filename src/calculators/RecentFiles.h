#pragma once

#include "workspace/DefaultsFile.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvarin::workspace {
class UiPort;
}

namespace kelvarin::calculators {

class Documents;

inline constexpr std::size_t MaxRecentFiles = 9;
// Where ZELK.INI keeps the list: Count and Item0, Item1, ... most recent first.
inline constexpr std::string_view RecentFilesSection = "MRU.mnuFileReopenMRU.Items";
// Where ZELK.INI keeps the Reopen menu's state, "True" or "False".
inline constexpr std::string_view RecentMenuSection = "MRU";
inline constexpr std::string_view RecentMenuEnabledKey = "mnuFileReopen.Enabled";

// Whether two paths name the same list entry: equal once ASCII letters are folded to one case.
[[nodiscard]] bool samePathIgnoringCase(std::string_view a, std::string_view b);

// The recent-files list behind File, Reopen: at most nine full paths, most recent first, no two
// equal without regard to letter case, and whether the Reopen menu is enabled (independent of
// the list's contents).
class RecentFiles {
public:
    [[nodiscard]] const std::vector<std::string>& paths() const { return m_paths; }
    [[nodiscard]] bool reopenEnabled() const { return m_reopenEnabled; }
    void setReopenEnabled(bool enabled);

    // The Reopen submenu's captions: "&1 " and the full path, "&2 " ...
    [[nodiscard]] std::vector<std::string> captions() const;

    // Puts path at the top. Nothing changes when the first entry already names it; otherwise an
    // equal entry gives way and the tenth entry drops off. A path that ZELK.INI cannot give back
    // whole (a line break, over 2045 bytes) is not added; neither is an empty one.
    void add(std::string_view path);
    // Empties the list and disables the Reopen menu.
    void clear();

    // The list and menu state ZELK.INI holds: Item0 .. Item(Count - 1), leaving out empty and
    // repeated entries and keeping the first nine; the menu enabled unless the key says "False".
    void restore(const workspace::DefaultsSnapshot& defaults);
    // The edits that store the list: the items section rewritten, the menu state written.
    [[nodiscard]] workspace::DefaultsChanges changes() const;

    // Told after every change of the list or the menu state (the window rebuilds the submenu).
    std::function<void()> onChanged;

private:
    void changed();

    std::vector<std::string> m_paths;
    bool m_reopenEnabled = true;
};

// The recent-files commands over the document commands: a document opened or saved goes to the
// top of the list (an Open also enables the Reopen menu), Reopen opens an entry through the same
// staged read as Open, and the list is restored from and saved to ZELK.INI.
class RecentDocuments {
public:
    // Takes over documents.onOpened and documents.onSaved.
    RecentDocuments(Documents& documents, workspace::UiPort& ui);

    RecentFiles& list() { return m_list; }
    const RecentFiles& list() const { return m_list; }

    // Opens path as Open does, without the dialog. A missing file is reported and a bad one
    // throws DocumentFailure; either way nothing changes, and the entry stays where it is. On
    // success the entry moves to the top; the Reopen menu's state stays as it is.
    bool mnuFileReopenMRUClick(const std::string& path);
    void mnuFileClearHistoryClick() { m_list.clear(); }

    void restore(const workspace::DefaultsFile& defaults) { m_list.restore(defaults.snapshot()); }
    // Writes the list into defaults, once per run: later calls do nothing. A failed write is
    // reported and counts as the one save.
    void saveOnce(workspace::DefaultsFile& defaults);

private:
    Documents& m_documents;
    workspace::UiPort& m_ui;
    RecentFiles m_list;
    bool m_reopening = false;
    bool m_saved = false;
};

} // namespace kelvarin::calculators
