#pragma once

#include "pages/Page.h"

#include <QStackedWidget>
#include <string_view>
#include <vector>

namespace kelvarin::app {

// nbkMain: the eleven pages in CalculatorId order, one shown at a time: always the workspace's
// shown page, which navigation sets in the core. A page's widgets are built when it is first shown
// (until then an empty stand-in of the same name holds its place), which keeps start-up quick;
// the page's state lives in the core, so a page built late shows what an early one would.
class PageSet : public QStackedWidget {
    Q_OBJECT
public:
    PageSet(PageContext& context, QWidget* parent = nullptr);
    ~PageSet() override;

    // The page of that name, built first if it has not been shown yet; nullptr for no page.
    Page* page(std::string_view name);
    // The page of that name when it has been built, else nullptr.
    Page* builtPage(std::string_view name) const;
    Page* shownPage() const;
    // Builds every page not built yet.
    void buildAll();

private:
    void follow(std::string_view name);

    PageContext& m_context;
    std::vector<Page*> m_pages; // CalculatorId order; nullptr until built
    workspace::Subscription m_subscription;
};

} // namespace kelvarin::app
