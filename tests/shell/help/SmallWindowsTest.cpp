#include "support/GuiTest.h"
#include "shell/SmallWindows.h"

#include "RecordingUi.h"
#include "app/MainWindow.h"
#include "app/Menus.h"
#include "app/ShellFeature.h"
#include "shell/AboutBox.h"
#include "shell/DisclaimerBox.h"
#include "shell/Links.h"
#include "shell/PopupCalculator.h"
#include "shell/core/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using namespace kelvarin;

namespace {

QStringList g_opened;
bool g_desktopAccepts = true;
bool recordTarget(const QString& target) {
    g_opened << target;
    return g_desktopAccepts;
}

QString labelText(const QWidget& parent, const char* name) {
    const auto* label = parent.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
}

// Runs a check on the modal window once it is shown, then closes it.
void whenModalShows(const std::function<void(QDialog&)>& check) {
    QTimer::singleShot(0, [check] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        check(*dialog);
        dialog->accept();
    });
}

struct Window {
    app::test::RecordingUi ui;
    std::unique_ptr<app::MainWindow> window =
        std::make_unique<app::MainWindow>(workspace::RegionalSettings::unitedStates());

    Window() {
        window->uiPort().setMessageFunction(app::test::recordInto(ui));
        app::installShell(*window);
        window->FormCreate();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
};

} // namespace

class SmallWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shell::setTargetOpener(&recordTarget); }
    void init() {
        g_opened.clear();
        g_desktopAccepts = true;
    }

    // The caption and labels are set when the window shows, whatever they held before.
    void aboutShowsCaptionVersionAndCompileDate() {
        shell::AboutBox about(QPixmap(150, 108));
        about.findChild<QLabel*>(QStringLiteral("lblVersion"))->setText(QStringLiteral("design value"));
        about.setWindowTitle(QStringLiteral("AboutBox"));
        about.show();
        QCOMPARE(about.windowTitle(), QStringLiteral(" About Kelvarin, 2.1.00"));
        QCOMPARE(labelText(about, "lblVersion"), QStringLiteral("2.1.00"));
        QCOMPARE(labelText(about, "lblCompileDate"), QStringLiteral("November 25, 2001"));
        QVERIFY(labelText(about, "lblOwner").contains(QStringLiteral("Larkmoor Software, LLC")));
        QCOMPARE(labelText(about, "lblVisit"),
                 QStringLiteral("Visit the websites of Larkmoor Software, LLC!"));
        QCOMPARE(about.size(), QSize(332, 341));
        QCOMPARE(about.minimumSize(), about.maximumSize());
        QVERIFY(!(about.windowFlags() & Qt::WindowCloseButtonHint));

        auto* ok = about.findChild<QPushButton*>(QStringLiteral("btnOK"));
        QCOMPARE(ok->text(), QStringLiteral(" &OK"));
        QCOMPARE(ok->toolTip(), QStringLiteral("Close About Window"));
        ok->click();
        QVERIFY(!about.isVisible());
    }

    void aboutLinksOpenTheMakersSites() {
        shell::AboutBox about(QPixmap(150, 108));
        about.show();
        const char* names[] = {"lblLinkHome", "lblLinkHomes", "lblLinkTools"};
        for (const char* name : names) {
            auto* link = about.findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY2(link, name);
            QCOMPARE(link->toolTip(), QStringLiteral("Click to Visit Our Website!"));
            QVERIFY(link->text().contains(QStringLiteral("https://")));
        }
        QVERIFY(labelText(about, "lblLinkHome").contains(QStringLiteral("/index.htm")));
        emit about.findChild<QLabel*>(QStringLiteral("lblLinkHome"))
            ->linkActivated(QString::fromLatin1(shell::links::kHome));
        QCOMPARE(g_opened, QStringList{QString::fromLatin1(shell::links::kHome)});
    }

    void disclaimerTexts() {
        shell::DisclaimerBox disclaimer;
        disclaimer.show();
        QCOMPARE(disclaimer.windowTitle(), QStringLiteral("Disclaimer"));
        QCOMPARE(disclaimer.size(), QSize(262, 159));
        QCOMPARE(disclaimer.minimumSize(), disclaimer.maximumSize());
        QCOMPARE(labelText(disclaimer, "lblEffort"),
                 QStringLiteral("Though effort was made to ensure the accuracy of these calculations,"));
        QCOMPARE(labelText(disclaimer, "lblNote"), QStringLiteral("NOTE:"));
        QCOMPARE(
            labelText(disclaimer, "lblWarranty"),
            QStringLiteral("there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability "
                           "of this information to your particular financial question."));
        QCOMPARE(labelText(disclaimer, "lblConsult"),
                 QStringLiteral(
                     "Please consult your own financial advisor before making any financial decision."));
        QVERIFY(disclaimer.findChild<QLabel*>(QStringLiteral("lblWarranty"))->font().bold());
        QVERIFY(!disclaimer.findChild<QLabel*>(QStringLiteral("lblEffort"))->font().bold());
        // Every line fits the panel: the wrapped texts need no more height than they were given.
        for (const char* name : {"lblEffort", "lblWarranty", "lblConsult"}) {
            auto* label = disclaimer.findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name);
        }
        auto* ok = disclaimer.findChild<QPushButton*>(QStringLiteral("btnOK"));
        QCOMPARE(ok->text(), QStringLiteral(" &OK"));
        QCOMPARE(ok->toolTip(), QStringLiteral("Close Disclaimer window."));
    }

    void smallWindowsAreCentredOverTheMainWindow() {
        Window w;
        w.window->move(37, 21);
        const QRect main = w.window->frameGeometry();
        struct Case {
            std::function<void()> open;
            QSize size;
        };
        const Case cases[] = {
            {[&] { w.window->hooks().shell.about(); }, {332, 341}},
            {[&] { w.window->hooks().shell.disclaimer(); }, {262, 159}},
            {[&] { w.window->hooks().shell.popupCalculator(); }, {214, 294}},
        };
        for (const Case& c : cases) {
            const shell::Placement expected = shell::centredOver(
                main.left(), main.top(), main.width(), main.height(), c.size.width(), c.size.height());
            QPoint shownAt;
            QSize shownSize;
            whenModalShows([&](QDialog& dialog) {
                shownAt = dialog.pos();
                shownSize = dialog.size();
            });
            c.open();
            QCOMPARE(shownSize, c.size);
            QCOMPARE(shownAt, QPoint(expected.left, expected.top));
        }
    }

    void entriesOfTheShellAreEnabledAndLead() {
        Window w;
        auto& menus = w.window->menus();
        for (const char* name :
             {"MnuHelpDisclaimer", "MnuHelpAbout", "MnuPopDisclaimer", "mnuPopCalcsDisclaimer",
              "mnuInternetWebHome", "mnuInternetWebFreeware", "mnuInternetWebSuggest",
              "mnuInternetEmailSuggest", "mnuInternetEmailSupport"})
            QVERIFY2(menus.action(name)->isEnabled(), name);
        QVERIFY(w.window->findChild<QWidget*>(QStringLiteral("btnPopupCalculator"))->isEnabled());

        QString opened;
        whenModalShows([&](QDialog& dialog) { opened = dialog.objectName(); });
        menus.action("mnuPopCalcsDisclaimer")->trigger();
        QCOMPARE(opened, QStringLiteral("frmDisclaim"));
        whenModalShows([&](QDialog& dialog) { opened = dialog.objectName(); });
        menus.action("MnuHelpAbout")->trigger();
        QCOMPARE(opened, QStringLiteral("AboutBox"));

        for (const char* name : {"mnuInternetWebHome", "mnuInternetWebFreeware", "mnuInternetWebSuggest",
                                 "mnuInternetEmailSuggest", "mnuInternetEmailSupport"})
            menus.action(name)->trigger();
        QCOMPARE(g_opened.size(), 5);
        QVERIFY(g_opened[0].startsWith(QStringLiteral("https://")) &&
                g_opened[0].endsWith(QStringLiteral("/index.htm")));
        QVERIFY(g_opened[1].endsWith(QStringLiteral("/freeware.htm")));
        QVERIFY(g_opened[2].endsWith(QStringLiteral("/suggest.htm")));
        QVERIFY(g_opened[3].startsWith(QStringLiteral("mailto:")));
        QVERIFY(g_opened[4].startsWith(QStringLiteral("mailto:")));
        QVERIFY(w.ui.messages.empty());
    }

    // A failed open only beeps: no message, no exception; an overlong target is not even tried.
    void failedLinksOnlyBeep() {
        Window w;
        g_desktopAccepts = false;
        w.window->menus().action("mnuInternetEmailSupport")->trigger();
        QCOMPARE(g_opened.size(), 1);
        QVERIFY(w.ui.messages.empty());
        QVERIFY(!shell::openTarget(QStringLiteral("https://www.larkmoor.example/") +
                                   QString(1000, QLatin1Char('a'))));
        QCOMPARE(g_opened.size(), 1);
    }

    void popupCalculatorStartsEmptyAtEachOpening() {
        Window w;
        QStringList tapes;
        QStringList displays;
        for (int opening = 0; opening < 2; ++opening) {
            whenModalShows([&](QDialog& dialog) {
                auto* calculator = qobject_cast<shell::PopupCalculator*>(&dialog);
                QVERIFY(calculator);
                tapes << dialog.findChild<QPlainTextEdit*>(QStringLiteral("tape"))->toPlainText();
                displays << QString::fromStdString(calculator->calculator().display());
                QTest::keyClicks(&dialog, QStringLiteral("12+30"));
                QTest::keyClick(&dialog, Qt::Key_Return);
                QTest::keyClicks(&dialog, QStringLiteral("5"));
                calculator->press(shell::DeskCalculator::Key::MemoryAdd);
            });
            w.window->findChild<QAbstractButton*>(QStringLiteral("btnPopupCalculator"))->click();
        }
        QCOMPARE(tapes, (QStringList{QString(), QString()}));
        QCOMPARE(displays, (QStringList{QStringLiteral("0.00"), QStringLiteral("0.00")}));
    }

    // Escape clears first and closes a cleared calculator; Tab reaches Close, which Space takes.
    void popupCalculatorClosesFromTheKeyboard() {
        const auto display = [](shell::PopupCalculator& d) {
            return d.findChild<QLabel*>(QStringLiteral("display"))->text();
        };
        {
            shell::PopupCalculator dialog;
            dialog.show();
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5+"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QCOMPARE(display(dialog), QStringLiteral("0.00"));
            QVERIFY(dialog.isVisible());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
        {
            shell::PopupCalculator dialog;
            dialog.show();
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            auto* close = dialog.findChild<QPushButton*>(QStringLiteral("btnClose"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(close));
            // Keys the button does not take still reach the calculator.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
            QCOMPARE(display(dialog), QStringLiteral("7"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&dialog));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(close));
            QTest::keyClick(close, Qt::Key_Space);
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
    }

    void popupCalculatorKeyboard() {
        shell::PopupCalculator dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const auto display = [&] { return dialog.findChild<QLabel*>(QStringLiteral("display"))->text(); };
        const auto key = [&](shell::DeskCalculator::Key k) {
            return dialog.findChild<QPushButton*>(QStringLiteral("key%1").arg(static_cast<int>(k)));
        };

        QVERIFY(!key(shell::DeskCalculator::Key::MemoryRecall)->isEnabled());
        // Typed keys reach the calculator itself, never a button (Space would click it).
        dialog.activateWindow();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&dialog));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(dialog.isVisible());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12.5+3*2"));
        QCOMPARE(display(), QStringLiteral("2"));
        QTest::keyClick(&dialog, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(display(), QStringLiteral("31.00"));
        QVERIFY(dialog.isVisible()); // Enter is the total, not the default button
        const QString tape = dialog.findChild<QPlainTextEdit*>(QStringLiteral("tape"))->toPlainText();
        QVERIFY(tape.contains(QStringLiteral("_____")));
        QVERIFY(tape.endsWith(QStringLiteral("  3           31.00 *")));

        QTest::keyClick(&dialog, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("31.00"));

        QTest::keyClicks(&dialog, QStringLiteral("987"));
        QTest::keyClick(&dialog, Qt::Key_Backspace);
        QCOMPARE(display(), QStringLiteral("98"));
        QTest::keyClick(&dialog, Qt::Key_F9);
        QCOMPARE(display(), QStringLiteral("-98"));
        QTest::keyClick(&dialog, Qt::Key_Delete);
        QCOMPARE(display(), QStringLiteral("0.00"));
        QTest::keyClicks(&dialog, QStringLiteral("7/0="));
        QCOMPARE(display(), QStringLiteral("Error"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(display(), QStringLiteral("0.00"));
        QVERIFY(dialog.isVisible()); // Escape clears the calculator; the window stays

        key(shell::DeskCalculator::Key::D4)->click();
        key(shell::DeskCalculator::Key::MemoryAdd)->click();
        QVERIFY(key(shell::DeskCalculator::Key::MemoryRecall)->isEnabled());
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("indicators"))->text().startsWith(QLatin1Char('M')));

        auto* tapeView = dialog.findChild<QPlainTextEdit*>(QStringLiteral("tape"));
        QCOMPARE(tapeView->height(), shell::PopupCalculator::kTapeHeight);
        QCOMPARE(tapeView->font().pixelSize(), 13);
        QCOMPARE(tapeView->maximumBlockCount(), 9999);
    }
};

KELVARIN_GUI_TEST(SmallWindowsTest)
#include "SmallWindowsTest.moc"
