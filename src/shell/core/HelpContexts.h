#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvarin::shell {

// Help topics are addressed by context numbers. The help collection gives each numbered topic
// the identifier contextId(number).
constexpr int kNoContext = 0; // the contents page
constexpr int kWindowContext = 5;
constexpr int kPageSetContext = 30;
constexpr int kRemoveExtraContext = 45;
constexpr int kMonthBoxContext = 130;
constexpr int kGlossaryContext = 5000;

// "context-30"
std::string contextId(int context);
// Every number a help request can carry, in increasing order.
std::vector<int> allContexts();

// The help button: the topic of the page on screen; the main menu page opens 5, a name not in
// the page table kNoContext.
int pageHelpContext(std::string_view pageName);

// The number a control carries itself for F1 (kNoContext: none). The window frmMain carries 5,
// the page set nbkMain 30, each calculator page its topic; the main menu page none; on the
// amortization page pnlRemoveExtra 45 and cbMonth 130. Other controls inside a page carry none
// and take their page's number through the chain.
int carriedContext(std::string_view controlName);

// F1: the first number carried along the chain of control names from the focused control out
// to the window; kWindowContext when the chain carries none.
int focusChainContext(std::span<const std::string> chain);

} // namespace kelvarin::shell
