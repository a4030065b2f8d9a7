#pragma once

#include "Observers.h"

#include <string>
#include <string_view>
#include <vector>

namespace kelvarin::workspace {

// A single choice of a page: radio group, tab set or drop-down. Item texts keep their
// design form ("PMT (P && I)": a doubled ampersand shows as one). Its state changes only
// through the setters below, each of which tells the views when something changed.
class Choice {
public:
    Choice() = default;
    // A drop-down (editable) shows `text`; its index is the item with that text, if any.
    Choice(std::string name, std::string page, std::vector<std::string> items, int index);
    static Choice dropDown(std::string name, std::string page, std::vector<std::string> items,
                           std::string text);

    const std::string& name() const { return m_name; }
    const std::string& page() const { return m_page; }
    const std::vector<std::string>& items() const { return m_items; }
    int index() const { return m_index; }              // selected item, -1 none
    const std::string& text() const { return m_text; } // shown text of a drop-down (may match no item)
    bool editable() const { return m_editable; }       // editable drop-down (cbMonth)
    bool visible() const { return m_visible; }
    bool enabled() const { return m_enabled; }
    // The item with this text, -1 for none.
    int indexOf(std::string_view text) const;

    // Picks item `index` (its text becomes the shown text); throws std::out_of_range for an
    // index outside the items.
    void pick(int index);
    // Typed text: the shown text, and the item that matches it (-1 for none).
    void type(std::string text);
    // The selection without touching the text (a radio group's state read from a document may
    // be any number; readers check it).
    void select(int index);
    // Selection and shown text together.
    void set(int index, std::string text);
    void setVisible(bool on);
    void setEnabled(bool on);

    using Observer = Observers<Choice>::Observer;
    Subscription subscribe(Observer observer) { return m_observers.subscribe(std::move(observer)); }

private:
    void changed() const { m_observers.notify(*this); }

    std::string m_name;
    std::string m_page;
    std::vector<std::string> m_items;
    int m_index = 0;
    std::string m_text;
    bool m_editable = false;
    bool m_visible = true;
    bool m_enabled = true;
    Observers<Choice> m_observers;
};

} // namespace kelvarin::workspace
