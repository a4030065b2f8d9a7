#pragma once

#include "Args.h"
#include "calculators/Session.h"
#include "workspace/Pages.h"
#include "workspace/RegionalSettings.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvarin::cli {

// What `page` and `report` share: PAGE, its options and its steps.
struct PageRequest {
    std::string_view page;
    const workspace::PageInfo* info = nullptr;
    workspace::RegionalSettings regional = workspace::RegionalSettings::unitedStates();
    bool texts = false;                // page: print field texts, not values
    bool grids = false;                // page: print every grid cell
    std::string openFile;              // read before the steps
    std::string saveFile;              // written after the steps
    std::string pdfFile;               // report: where the PDF goes
    std::optional<std::filesystem::path> defaultsFile;
    std::vector<std::string_view> steps;
};

// Reads PAGE and the options standing anywhere after it; `report` also takes --pdf FILE and
// requires it. Throws UsageError.
PageRequest parsePageRequest(std::string_view command, Args args, bool report);

// Starts a session as the window does (defaults file, resets, clock), reads the document, enters
// the page through the navigation, runs the steps, saves the document, then hands the session to
// `finish`. A calculation error ends its step, goes to the error handler (message, repairs) and
// the run goes on; it is rethrown once `finish` has run. A document that cannot be read or
// written ends the run (DocumentFailure) and changes no file.
void runPageRequest(const PageRequest& request, const std::function<void(calculators::Session&)>& finish);

} // namespace kelvarin::cli
