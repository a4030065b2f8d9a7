/*
 * Keeps the File, Reopen list and its menu state, and ties them to document opens and saves.
 * RecentFiles holds the paths, most recent first and without case-insensitive duplicates, and
 * calls onChanged after each change; restore fills it from a DefaultsSnapshot and changes() gives
 * the edits that write it back. RecentDocuments takes over the Documents callbacks so that every
 * open or save moves the path to the top. During a Reopen it raises m_reopening so the open
 * callback leaves the menu state alone. saveOnce writes the list at most once for each
 * RecentDocuments object.
 */
#include "RecentFiles.h"

#include "Documents.h"
#include "workspace/UiPort.h"

#include <algorithm>

namespace kelvarin::calculators {

namespace {

// Folds ASCII letters only; every other byte, including each byte of a UTF-8 sequence, passes
// unchanged, so accented capitals and their lower-case forms stay different.
char foldCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    // std::ranges::equal on two sized views returns false when the lengths differ, so "C:\A.KLV"
    // equals "c:\a.klv" but not "c:\a.klv ".
    return std::ranges::equal(a, b, [](char x, char y) { return foldCase(x) == foldCase(y); });
}

// ZELK.INI keeps a path on one line and reads back at most MaxDefaultsValueLength characters,
// two of them perhaps quotes: a longer path would come back cut, naming another file.
bool storable(std::string_view path) {
    // A path of n bytes needs n + 2 within the limit, leaving room for surrounding quotes; a
    // carriage return or line feed would split the stored line.
    return !path.empty() && path.size() + 2 <= workspace::MaxDefaultsValueLength &&
           path.find_first_of("\r\n") == std::string_view::npos;
}

// Zero-based: index 0 gives "Item0", so the first and most recent entry is always Item0.
std::string itemKey(std::size_t index) {
    return "Item" + std::to_string(index);
}

} // namespace

bool samePathIgnoringCase(std::string_view a, std::string_view b) {
    return equalIgnoringCase(a, b);
}

// With no callback set, the change still takes effect; only the notification is skipped.
void RecentFiles::changed() {
    if (onChanged)
        onChanged();
}

void RecentFiles::setReopenEnabled(bool enabled) {
    // Setting the state it already has sends no notification, so the submenu is not rebuilt for
    // nothing.
    if (enabled == m_reopenEnabled)
        return;
    m_reopenEnabled = enabled;
    changed();
}

std::vector<std::string> RecentFiles::captions() const {
    std::vector<std::string> captions;
    captions.reserve(m_paths.size());
    for (std::size_t k = 0; k < m_paths.size(); ++k)
        captions.push_back("&" + std::to_string(k + 1) + " " + m_paths[k]);
    return captions;
}

void RecentFiles::add(std::string_view path) {
    if (!storable(path))
        return;
    // Re-adding the top entry, even in another letter case, keeps the stored spelling and sends no
    // notification.
    if (!m_paths.empty() && samePathIgnoringCase(m_paths.front(), path))
        return;
    const auto same = [path](const std::string& entry) { return samePathIgnoringCase(entry, path); };
    // std::next(older).base() turns the reverse iterator into a forward one on the same element;
    // one erase is enough because the list never holds two equal entries.
    if (const auto older = std::ranges::find_if(m_paths.rbegin(), m_paths.rend(), same);
        older != m_paths.rend())
        m_paths.erase(std::next(older).base());
    // Example: [A, B, C] plus "b" erases B, then inserts to give [b, A, C]; a new path added to a
    // full list of nine makes ten, and the resize drops the oldest.
    m_paths.insert(m_paths.begin(), std::string(path));
    if (m_paths.size() > MaxRecentFiles)
        m_paths.resize(MaxRecentFiles);
    changed();
}

void RecentFiles::clear() {
    m_paths.clear();
    // Clearing also disables the Reopen menu, unlike add, which never changes the menu state.
    m_reopenEnabled = false;
    changed();
}

void RecentFiles::restore(const workspace::DefaultsSnapshot& defaults) {
    m_paths.clear();
    // With no Count key the default 0 reads nothing and leaves the list empty.
    const std::int32_t count = defaults.readWhole(RecentFilesSection, "Count", 0);
    // A hand-edited Count far beyond the keys present reads no further than their number.
    const auto keys = defaults.keys(RecentFilesSection);
    // A Count of zero or below reads nothing; a Count of 50 in a section with 4 keys reads only
    // indexes 0 to 3.
    const std::size_t last = std::min<std::size_t>(count > 0 ? std::size_t(count) : 0, keys.size());
    // Empty, unstorable or repeated items are skipped without counting toward the nine, so later
    // items can still fill the list.
    for (std::size_t index = 0; index < last && m_paths.size() < MaxRecentFiles; ++index) {
        const std::string path = defaults.readString(RecentFilesSection, itemKey(index), "");
        const auto same = [&path](const std::string& entry) { return samePathIgnoringCase(entry, path); };
        if (storable(path) && std::ranges::none_of(m_paths, same))
            m_paths.push_back(path);
    }
    const std::string enabled = defaults.readString(RecentMenuSection, RecentMenuEnabledKey, "");
    // Only "False" in any letter case disables the menu; a missing key reads "" and leaves it
    // enabled.
    m_reopenEnabled = !equalIgnoringCase(enabled, "False");
    changed();
}

workspace::DefaultsChanges RecentFiles::changes() const {
    workspace::DefaultsChanges changes;
    // The whole section is erased first so that items beyond the new Count, left by a longer list,
    // do not remain; an empty list leaves no section at all.
    changes.eraseSection(RecentFilesSection);
    if (!m_paths.empty()) {
        changes.setWhole(RecentFilesSection, "Count", static_cast<std::int32_t>(m_paths.size()));
        for (std::size_t index = 0; index < m_paths.size(); ++index)
            changes.setString(RecentFilesSection, itemKey(index), m_paths[index]);
    }
    // The menu state is written even when the list is empty.
    changes.setString(RecentMenuSection, RecentMenuEnabledKey, m_reopenEnabled ? "True" : "False");
    return changes;
}

// The lambdas capture this, so this object must stay at its address for as long as Documents may
// call them.
RecentDocuments::RecentDocuments(Documents& documents, workspace::UiPort& ui)
    : m_documents(documents), m_ui(ui) {
    m_documents.onOpened = [this](const std::string& path) {
        m_list.add(path);
        // A Reopen adds its path but keeps the menu state; any other open enables the menu.
        if (!m_reopening)
            m_list.setReopenEnabled(true);
    };
    m_documents.onSaved = [this](const std::string& path) { m_list.add(path); };
}

bool RecentDocuments::mnuFileReopenMRUClick(const std::string& path) {
    // The flag is cleared on both the normal return and the exception path, so a later ordinary
    // Open is not taken for a Reopen.
    m_reopening = true;
    try {
        const bool opened = m_documents.openDocument(path);
        m_reopening = false;
        return opened;
    } catch (...) {
        m_reopening = false;
        throw;
    }
}

void RecentDocuments::saveOnce(workspace::DefaultsFile& defaults) {
    if (m_saved)
        return;
    // The flag is set before the write, so a failed write is reported once and never retried.
    m_saved = true;
    if (const workspace::WriteResult written = defaults.apply(m_list.changes()); !written)
        m_ui.message(written.message, workspace::MessageIcon::Warning, workspace::MessageButtons::Ok);
}

} // namespace kelvarin::calculators
