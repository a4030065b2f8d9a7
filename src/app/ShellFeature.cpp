#include "ShellFeature.h"

#include "MainWindow.h"
#include "shell/AboutBox.h"
#include "shell/DisclaimerBox.h"
#include "shell/HelpViewer.h"
#include "shell/Links.h"
#include "shell/PopupCalculator.h"
#include "shell/SmallWindows.h"
#include "shell/core/HelpContexts.h"
#include "widgets/Pictures.h"

#include <QApplication>
#include <QCoreApplication>
#include <QShortcut>
#include <memory>
#include <string>
#include <vector>

namespace kelvarin::app {

namespace {

// Object names from the focused control out to the main window.
std::vector<std::string> focusChain(QWidget& window) {
    std::vector<std::string> chain;
    QWidget* widget = QApplication::focusWidget();
    if (!widget || widget->window() != &window)
        widget = &window;
    for (; widget; widget = widget->parentWidget()) {
        chain.push_back(widget->objectName().toStdString());
        if (widget == &window)
            break;
    }
    return chain;
}

} // namespace

void installShell(MainWindow& window, const QStringList& helpCollections) {
    auto report = [&window](const QString& message) {
        window.uiPort().message(message.toStdString(), workspace::MessageIcon::Information,
                                workspace::MessageButtons::Ok);
    };
    auto help = std::make_shared<shell::HelpViewer>(
        helpCollections.isEmpty() ? shell::helpCollectionCandidates(QCoreApplication::applicationDirPath())
                                  : helpCollections,
        report);

    auto& hooks = window.hooks();
    auto& h = hooks.shell;
    h.help = [help, &window] { help->showContext(shell::pageHelpContext(window.workspace().shownPage())); };
    h.helpContents = [help] { help->showContents(); };
    h.helpSearch = [help] { help->showSearch(); };
    h.helpHowTo = [help] { help->showHelpOnHelp(); };
    h.glossary = [help] { help->showContext(shell::kGlossaryContext); };
    h.disclaimer = [&window] { shell::showFreshModal<shell::DisclaimerBox>(window); };
    h.about = [&window] {
        shell::showFreshModal<shell::AboutBox>(window, pictures::product(QSize(150, 108)));
    };
    h.popupCalculator = [&window] { shell::showFreshModal<shell::PopupCalculator>(window); };
    h.webHome = [] { shell::openTarget(QString::fromLatin1(shell::links::kHome)); };
    h.webFreeware = [] { shell::openTarget(QString::fromLatin1(shell::links::kFreeware)); };
    h.webSuggest = [] { shell::openTarget(QString::fromLatin1(shell::links::kSuggest)); };
    h.mailSuggest = [] { shell::openTarget(QString::fromLatin1(shell::links::kMailSuggest)); };
    h.mailSupport = [] { shell::openTarget(QString::fromLatin1(shell::links::kMailSupport)); };
    hooks.close.closeHelp = [help] { help->close(); };

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    f1->setObjectName(QStringLiteral("shortcutHelp"));
    QObject::connect(f1, &QShortcut::activated, &window, [help, &window] {
        window.errors().dispatch([&] { help->showContext(shell::focusChainContext(focusChain(window))); });
    });
}

} // namespace kelvarin::app
