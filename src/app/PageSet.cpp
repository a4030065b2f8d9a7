#include "PageSet.h"

#include "pages/PageRegistry.h"
#include "widgets/AccessibleNames.h"
#include "widgets/EscapeCloses.h"

#include <optional>

namespace kelvarin::app {

PageSet::PageSet(PageContext& context, QWidget* parent) : QStackedWidget(parent), m_context(context) {
    setObjectName(QStringLiteral("nbkMain"));
    for (const auto& info : workspace::pages()) {
        auto* standIn = new QWidget(this);
        standIn->setObjectName(Page::qs(info.name));
        addWidget(standIn);
        m_pages.push_back(nullptr);
    }
    workspace::Workspace& ws = context.session.workspace();
    follow(ws.shownPage());
    m_subscription = ws.subscribePage([this](const workspace::Workspace& shown) { follow(shown.shownPage()); });
}

PageSet::~PageSet() = default;

namespace {

// The page's CalculatorId, or nullopt for a name that is no page.
std::optional<std::size_t> idOf(std::string_view name) {
    const auto& infos = workspace::pages();
    for (std::size_t id = 0; id < infos.size(); ++id)
        if (infos[id].name == name)
            return id;
    return std::nullopt;
}

} // namespace

Page* PageSet::page(std::string_view name) {
    const auto id = idOf(name);
    if (!id)
        return nullptr;
    if (!m_pages[*id]) {
        const int index = static_cast<int>(*id);
        QWidget* standIn = widget(index);
        m_pages[*id] = createPage(workspace::pages()[*id], m_context, this);
        nameForAssistiveTechnology(m_pages[*id]);
        closePanelsOnEscape(m_pages[*id]);
        insertWidget(index, m_pages[*id]);
        removeWidget(standIn);
        delete standIn;
    }
    return m_pages[*id];
}

Page* PageSet::builtPage(std::string_view name) const {
    const auto id = idOf(name);
    return id ? m_pages[*id] : nullptr;
}

Page* PageSet::shownPage() const {
    return qobject_cast<Page*>(currentWidget());
}

void PageSet::buildAll() {
    for (const auto& info : workspace::pages())
        page(info.name);
}

void PageSet::follow(std::string_view name) {
    if (Page* target = page(name))
        setCurrentWidget(target);
}

} // namespace kelvarin::app
