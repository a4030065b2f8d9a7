#include "HelpContexts.h"

#include "workspace/Pages.h"

#include <algorithm>

namespace kelvarin::shell {

std::string contextId(int context) {
    return "context-" + std::to_string(context);
}

std::vector<int> allContexts() {
    std::vector<int> contexts{kWindowContext, kPageSetContext, kRemoveExtraContext, kMonthBoxContext,
                              kGlossaryContext};
    for (const workspace::PageInfo& page : workspace::pages())
        if (page.helpContext != kNoContext)
            contexts.push_back(page.helpContext);
    std::sort(contexts.begin(), contexts.end());
    contexts.erase(std::unique(contexts.begin(), contexts.end()), contexts.end());
    return contexts;
}

int pageHelpContext(std::string_view pageName) {
    if (pageName == "pgMenu")
        return kWindowContext;
    const workspace::PageInfo* page = workspace::findPage(pageName);
    return page ? page->helpContext : kNoContext;
}

int carriedContext(std::string_view controlName) {
    if (controlName == "frmMain")
        return kWindowContext;
    if (controlName == "nbkMain")
        return kPageSetContext;
    if (controlName == "pnlRemoveExtra")
        return kRemoveExtraContext;
    if (controlName == "cbMonth")
        return kMonthBoxContext;
    // The main menu page carries none (its table row holds 0).
    const workspace::PageInfo* page = workspace::findPage(controlName);
    return page ? page->helpContext : kNoContext;
}

int focusChainContext(std::span<const std::string> chain) {
    for (const std::string& name : chain)
        if (const int context = carriedContext(name); context != kNoContext)
            return context;
    return kWindowContext;
}

} // namespace kelvarin::shell
