#include "PageFixture.h"
#include "app/widgets/HoverButton.h"
#include "support/GuiTest.h"

#include <QComboBox>
#include <QImage>
#include <QSet>
#include <QTest>

using namespace kelvarin;

// The window without a mouse: the Tab key reaches every input, Escape leaves a panel as its
// closing button does, and the focus can be seen.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void tabReachesEveryInputOfEveryPage();
    void escapeClosesAPanel_data();
    void escapeClosesAPanel();
    void aMenuCaptionShowsTheFocus();
};

namespace {

bool takesTypedInput(const QWidget* widget, const QWidget* window) {
    if (!widget->isVisibleTo(window) || !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus))
        return false;
    if (const auto* edit = qobject_cast<const app::MaskedEdit*>(widget))
        return !edit->isReadOnly();
    return qobject_cast<const QComboBox*>(widget) != nullptr;
}

} // namespace

void KeyboardTest::tabReachesEveryInputOfEveryPage() {
    app::test::PageFixture fixture("pgMenu", "mnuCalculatorsMain");
    for (const workspace::PageInfo& info : workspace::pages()) {
        fixture.window->navigate(info.calculatorsMenu);
        QWidget* page = fixture.window->pages().page(info.name);
        QSet<QString> expected;
        for (QWidget* widget : page->findChildren<QWidget*>())
            if (takesTypedInput(widget, fixture.window.get()))
                expected << widget->objectName();
        if (!QApplication::focusWidget() || !page->isAncestorOf(QApplication::focusWidget()))
            for (QWidget* widget : page->findChildren<QWidget*>())
                if (!QApplication::focusWidget() || !page->isAncestorOf(QApplication::focusWidget()))
                    if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
                        widget->setFocus(Qt::TabFocusReason);
        QSet<QString> reached;
        for (int press = 0; press < 3 * (expected.size() + 10); ++press) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            reached << focused->objectName();
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        const QSet<QString> missed = expected - reached;
        QVERIFY2(missed.isEmpty(), qPrintable(QString::fromUtf8(info.name.data(), info.name.size()) + ": " +
                                              QStringList(missed.values()).join(QStringLiteral(", "))));
    }
}

void KeyboardTest::escapeClosesAPanel_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("panel");
    QTest::newRow("closing-cost items") << "btnECC"
                                        << "btnCalcClosing"
                                        << "pnlClosing";
    QTest::newRow("prepaids and reserves") << "btnECC"
                                           << "btnCalcEscrows"
                                           << "pnlEscrow";
    QTest::newRow("truth in lending") << "btnECC"
                                      << "btnCalcAPR"
                                      << "pnlTruthInLending";
    QTest::newRow("refinancing closing costs") << "btnRC"
                                               << "btnCalcFees"
                                               << "pnlClosingCosts";
    QTest::newRow("extra payments") << "btnAmort"
                                    << "btnAddExtra"
                                    << "pnlAddExtra";
}

void KeyboardTest::escapeClosesAPanel() {
    QFETCH(QString, command);
    QFETCH(QString, opener);
    QFETCH(QString, panel);
    app::test::PageFixture fixture("pgMenu", "mnuCalculatorsMain");
    fixture.window->session().calculators().ResetAllToSamples();
    fixture.window->navigate(command.toStdString());
    QPushButton* open = fixture.button(qPrintable(opener));
    QVERIFY(open);
    QVERIFY(open->isEnabled());
    open->click();
    auto* shown = fixture.window->findChild<QWidget*>(panel);
    QVERIFY(shown);
    QTRY_VERIFY(shown->isVisible());
    // From an input field, or from the panel's button where it shows results only.
    QWidget* input = nullptr;
    for (app::MaskedEdit* edit : shown->findChildren<app::MaskedEdit*>())
        if (!input && edit->isVisible() && edit->isEnabled() && !edit->isReadOnly())
            input = edit;
    if (!input)
        input = shown->findChild<QPushButton*>();
    QVERIFY(input);
    input->setFocus(Qt::TabFocusReason);
    QVERIFY(input->hasFocus());
    QTest::keyClick(input, Qt::Key_Escape);
    QTRY_VERIFY(!shown->isVisible());
    QVERIFY(fixture.ui.messages.empty());
}

// The page captions draw no frame: the focus shows as an underline.
void KeyboardTest::aMenuCaptionShowsTheFocus() {
    app::test::PageFixture fixture("pgMenu", "mnuCalculatorsMain");
    auto* caption = fixture.window->findChild<app::HoverButton*>(QStringLiteral("btnMQ"));
    QVERIFY(caption);
    fixture.window->findChild<app::HoverButton*>(QStringLiteral("btnQC"))->setFocus(Qt::TabFocusReason);
    const QImage unfocused = caption->grab().toImage();
    caption->setFocus(Qt::TabFocusReason);
    QVERIFY(caption->hasFocus());
    QVERIFY(caption->grab().toImage() != unfocused);
}

KELVARIN_GUI_TEST(KeyboardTest)
#include "KeyboardTest.moc"
