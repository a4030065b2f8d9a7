#include "Choice.h"

#include <algorithm>
#include <stdexcept>

namespace kelvarin::workspace {

Choice::Choice(std::string name, std::string page, std::vector<std::string> items, int index)
    : m_name(std::move(name)), m_page(std::move(page)), m_items(std::move(items)), m_index(index) {}

Choice Choice::dropDown(std::string name, std::string page, std::vector<std::string> items,
                        std::string text) {
    Choice choice(std::move(name), std::move(page), std::move(items), -1);
    choice.m_index = choice.indexOf(text);
    choice.m_text = std::move(text);
    choice.m_editable = true;
    return choice;
}

int Choice::indexOf(std::string_view text) const {
    const auto it = std::ranges::find(m_items, text);
    return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
}

void Choice::pick(int index) {
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        throw std::out_of_range("choice " + m_name + " has no item " + std::to_string(index));
    set(index, m_items[static_cast<std::size_t>(index)]);
}

void Choice::type(std::string text) {
    const int index = indexOf(text);
    set(index, std::move(text));
}

void Choice::select(int index) {
    if (m_index == index)
        return;
    m_index = index;
    changed();
}

void Choice::set(int index, std::string text) {
    if (m_index == index && m_text == text)
        return;
    m_index = index;
    m_text = std::move(text);
    changed();
}

void Choice::setVisible(bool on) {
    if (m_visible == on)
        return;
    m_visible = on;
    changed();
}

void Choice::setEnabled(bool on) {
    if (m_enabled == on)
        return;
    m_enabled = on;
    changed();
}

} // namespace kelvarin::workspace
