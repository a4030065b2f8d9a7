#pragma once

#include <QPushButton>

namespace kelvarin::app {

// A borderless text button whose caption turns red while the mouse is over it
// (MenuButtonEnter and MenuButtonLeave) and greys out while it is disabled.
class HoverButton : public QPushButton {
    Q_OBJECT
public:
    HoverButton(const QString& caption, QWidget* parent = nullptr);

    bool hovered() const { return m_hovered; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void followTheme();

    bool m_hovered = false;
    QString m_style; // the style sheet for the theme now
};

}  // namespace kelvarin::app
