#include "Documents.h"

#include "AmortizationSchedules.h"
#include "workspace/UiPort.h"

#include <algorithm>
#include <filesystem>

namespace kelvarin::calculators {

namespace fs = std::filesystem;

std::string withDocumentSuffix(std::string path) {
    if (!path.empty() && !fs::path(path).has_extension())
        path += DocumentSuffix;
    return path;
}

namespace {

std::string fullPath(const std::string& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    return ec ? path : absolute.lexically_normal().string();
}

// Control characters of a file's text (a NUL above all) do not belong in a message.
std::string printable(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return text;
}

} // namespace

// The stored rows, as the schedule page will read them once they are in the grid; a file whose
// rows it could not read is refused here, before anything changes, rather than leaving the page
// failing on every recalculation.
void Documents::checkScheduleRows(const std::string& path,
                                  const std::vector<std::array<std::string, workspace::ScheduleColumns>>& rows) const {
    workspace::TextGrid monthly;
    monthly.resize(1 + static_cast<int>(std::max<std::size_t>(1, rows.size())), workspace::ScheduleColumns);
    for (std::size_t r = 0; r < rows.size(); ++r)
        monthly.setRow(static_cast<int>(r) + 1, rows[r]);
    try {
        checkStoredSchedule(monthly, m_ctx.ws.regional());
    } catch (const std::exception& error) {
        throw DocumentFailure("Could not open " + path + ": its schedule rows cannot be read (" +
                              printable(error.what()) + ")");
    }
}

Documents::Documents(CalculatorSet& calculators) : m_calculators(calculators), m_ctx(calculators.context()) {}

void Documents::documentChanged() {
    if (onDocumentChanged)
        onDocumentChanged();
    m_ctx.ui.refresh();
}

void Documents::btnOpenClick() {
    if (m_dialogs == nullptr)
        return;
    const std::optional<std::string> chosen = m_dialogs->chooseFileToOpen();
    if (!chosen || chosen->empty())
        return;
    openDocument(withDocumentSuffix(*chosen));
}

bool Documents::openDocument(const std::string& path) {
    const workspace::LoadedDocument loaded = workspace::loadDocumentFile(path, m_ctx.ws.regional());
    if (loaded.status == workspace::ReadStatus::Missing) {
        m_ctx.ui.message("The file " + path + " does not exist.", workspace::MessageIcon::Error,
                         workspace::MessageButtons::Ok);
        return false;
    }
    if (!loaded.content)
        throw DocumentFailure("Could not open " + path + ": " + loaded.error.reason);
    checkScheduleRows(path, loaded.content->rows);

    mnuFileCloseClick();
    workspace::applyDocument(m_ctx.ws, m_ctx.held, *loaded.content);
    m_calculators.afterDocumentRead();

    auto& state = m_ctx.ws.state();
    if (onOpened)
        onOpened(fullPath(path));
    state.DocumentFileName = fullPath(path);
    const workspace::Choice& month = m_ctx.ws.choice("cbMonth");
    if (const int index = month.indexOf(month.text()); index >= 0)
        state.ScheduleStartMonth = index + 1;
    state.ScheduleStartYear = m_ctx.ws.field("edtYear").readWhole();
    documentChanged();

    // The rows are rebuilt from the stored loan and the prepayments of the stored rows.
    m_calculators.CalcAmortization();
    m_calculators.CreatePrepaymentList();
    m_ctx.ui.refresh();
    return true;
}

void Documents::saveDocument(std::string path) {
    path = withDocumentSuffix(std::move(path));
    const workspace::WriteResult written = workspace::saveDocumentFile(path, m_ctx.ws, m_ctx.held, m_writer);
    m_calculators.CreatePrepaymentList();
    if (!written)
        throw DocumentFailure(written.message);
    m_ctx.ws.state().DocumentFileName = fullPath(path);
    if (onSaved)
        onSaved(m_ctx.ws.state().DocumentFileName);
    documentChanged();
}

bool Documents::btnSaveClick() {
    const std::string& document = m_ctx.ws.state().DocumentFileName;
    if (document.empty())
        return mnuFileSaveAsClick();
    saveDocument(document);
    return true;
}

bool Documents::mnuFileSaveAsClick() {
    if (m_dialogs == nullptr)
        return false;
    const std::optional<std::string> chosen = m_dialogs->chooseFileToSave(m_proposedSaveName);
    if (!chosen || chosen->empty())
        return false;
    const std::string path = withDocumentSuffix(*chosen);
    m_proposedSaveName = path;
    saveDocument(path);
    return true;
}

void Documents::mnuFileCloseClick() {
    auto& state = m_ctx.ws.state();
    if (state.DocumentFileName.empty())
        return;
    m_calculators.ResetAllToZero();
    state.DocumentFileName.clear();
    documentChanged();
}

} // namespace kelvarin::calculators
