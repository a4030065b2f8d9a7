#include "shell/Contrast.h"

#include "PageFixture.h"
#include "shell/AboutBox.h"
#include "shell/DisclaimerBox.h"
#include "shell/PopupCalculator.h"
#include "support/GuiTest.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTest>

using namespace kelvarin;

// Every text the window paints reads on what is painted behind it (4.5:1, WCAG 2.1 AA) under a
// light, a dark and a high-contrast palette. Each window is painted to an image; in the place of
// each text the most frequent colour is the background and the pixel that stands out most from it
// is the text.
class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void theRuleKeepsAReadableColourAndShiftsOthers();
    void everyTextReads_data();
    void everyTextReads();

private:
    QPalette m_original;
};

namespace {

QPalette darkPalette() {
    QPalette p;
    const QColor window(0x35, 0x35, 0x35), base(0x2d, 0x2d, 0x2d), text(0xee, 0xee, 0xec);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, window);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, QColor(0x3b, 0x3b, 0x3b));
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
        p.setColor(group, QPalette::HighlightedText, Qt::white);
        p.setColor(group, QPalette::ToolTipBase, QColor(0x1e, 0x1e, 0x1e));
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::PlaceholderText, QColor(0x9a, 0x9a, 0x98));
        p.setColor(group, QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
        p.setColor(group, QPalette::Light, QColor(0x50, 0x50, 0x50));
        p.setColor(group, QPalette::Midlight, QColor(0x45, 0x45, 0x45));
        p.setColor(group, QPalette::Mid, QColor(0x28, 0x28, 0x28));
        p.setColor(group, QPalette::Dark, QColor(0x1b, 0x1b, 0x1b));
        p.setColor(group, QPalette::Shadow, Qt::black);
    }
    return p;
}

QPalette highContrastPalette() {
    QPalette p(Qt::white, Qt::black); // button text white on black, window black
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase,
                          QPalette::ToolTipBase})
            p.setColor(group, role, Qt::black);
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
                          QPalette::BrightText, QPalette::PlaceholderText})
            p.setColor(group, role, Qt::white);
        p.setColor(group, QPalette::Highlight, QColor(0x00, 0xff, 0xff));
        p.setColor(group, QPalette::HighlightedText, Qt::black);
        p.setColor(group, QPalette::Link, Qt::yellow);
    }
    return p;
}

// The contrast of the text in `area` of `image` against its background, or -1 when the area has
// no pixels.
double measuredContrast(const QImage& image, const QRect& area) {
    const QRect inside = area.intersected(image.rect());
    if (inside.width() < 2 || inside.height() < 2)
        return -1;
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, shell::contrastRatio(QColor(background), QColor(it.key())));
    return best;
}

struct TextPlace {
    QString what;
    QRect rect; // in the widget's own coordinates
};

// The places where `widget` paints text, without frames, bevels and indicators.
QList<TextPlace> textPlaces(QWidget* widget) {
    QList<TextPlace> places;
    const QString name = widget->objectName().isEmpty()
                             ? QString::fromLatin1(widget->metaObject()->className())
                             : widget->objectName();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (!label->text().trimmed().isEmpty())
            places.append({name + " \"" + label->text().left(30) + "\"", label->contentsRect()});
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        if (!radio->text().isEmpty()) {
            QStyleOptionButton option;
            option.initFrom(radio);
            option.text = radio->text();
            places.append(
                {name, radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio)});
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (!button->text().isEmpty() && button->icon().isNull())
            places.append({name + " \"" + button->text() + "\"", button->rect().adjusted(4, 4, -4, -4)});
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // Selected text takes the theme's own highlight pair.
        if (!edit->text().isEmpty() && !edit->hasSelectedText() &&
            !qobject_cast<QComboBox*>(edit->parentWidget()))
            places.append({name + " \"" + edit->text() + "\"", edit->rect().adjusted(3, 3, -3, -3)});
    } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        places.append(
            {name, box->style()
                       ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
                       .adjusted(1, 1, -1, -1)});
    } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        for (int k = 0; k < tabs->count(); ++k)
            places.append({name + " tab " + tabs->tabText(k), tabs->tabRect(k).adjusted(6, 5, -6, -4)});
    } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
        if (view->inherits("QComboBoxListView") || !view->model())
            return places;
        const QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(); ++row)
            for (int col = 0; col < model->columnCount(); ++col) {
                const QModelIndex index = model->index(row, col);
                if (model->data(index).toString().trimmed().isEmpty())
                    continue;
                const QRect cell = view->visualRect(index);
                if (!view->viewport()->rect().contains(cell))
                    continue;
                places.append({QStringLiteral("%1 cell %2,%3").arg(name).arg(col).arg(row),
                               cell.adjusted(2, 2, -2, -2).translated(view->viewport()->pos())});
            }
    } else if (name == QLatin1String("ScheduleChart") || name == QLatin1String("BreakEvenChart")) {
        // The legend or headline along the top and the amounts along the left axis.
        places.append({name + " top line", QRect(4, 4, widget->width() - 8, 18)});
        places.append({name + " amounts", QRect(6, 30, 40, widget->height() - 70)});
    }
    return places;
}

// Every shown, enabled text under `root` (root included) painted into one image of `window`.
void checkTexts(QWidget* window, QWidget* root, const QString& where, QStringList& failures) {
    // Painted at twice the size, so that the thin strokes of small text cover whole pixels and show
    // their own colour rather than a blend with the background.
    constexpr int kScale = 2;
    QPixmap pixmap(window->size() * kScale);
    pixmap.setDevicePixelRatio(kScale);
    pixmap.fill(Qt::transparent);
    window->render(&pixmap);
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    // KELVARIN_CONTRAST_SHOTS=<folder> keeps each image for a look.
    if (const QString folder = qEnvironmentVariable("KELVARIN_CONTRAST_SHOTS"); !folder.isEmpty())
        image.save(
            QStringLiteral("%1/%2-%3.png").arg(folder, QTest::currentDataTag(), where).replace(' ', '-'));
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible() || !widget->isEnabled())
            continue;
        for (const TextPlace& place : textPlaces(widget)) {
            const QRect inWindow(widget->mapTo(window, place.rect.topLeft()), place.rect.size());
            // A text another widget hides is not painted where it stands.
            if (window->childAt(inWindow.center()) && window->childAt(inWindow.center()) != widget &&
                !widget->isAncestorOf(window->childAt(inWindow.center())))
                continue;
            const double ratio =
                measuredContrast(image, QRect(inWindow.topLeft() * kScale, inWindow.size() * kScale));
            if (ratio >= 0 && ratio < shell::kReadableContrast)
                failures << QStringLiteral("%1: %2 %3:1").arg(where, place.what).arg(ratio, 0, 'f', 2);
        }
    }
}

} // namespace

void ContrastTest::init() {
    m_original = QApplication::palette();
}

void ContrastTest::cleanup() {
    QApplication::setPalette(m_original);
}

void ContrastTest::theRuleKeepsAReadableColourAndShiftsOthers() {
    const QColor yellow(Qt::yellow), darkGrey(0x35, 0x35, 0x35);
    QCOMPARE(shell::readableOn(yellow, Qt::black), QColor(Qt::black));
    QVERIFY(shell::contrastRatio(yellow, shell::readableOn(yellow, Qt::white)) >= 4.5);
    const QColor red = shell::readableOn(darkGrey, Qt::red);
    QVERIFY(shell::contrastRatio(darkGrey, red) >= 4.5);
    QVERIFY(red.red() > red.green() && red.red() > red.blue()); // still red
    QCOMPARE(qRound(shell::contrastRatio(Qt::black, Qt::white)), 21);
    // The loan spread's yellow cross under a dark theme: black figures, not the theme's light ones.
    QCOMPARE(shell::gridCellText(darkPalette(), yellow, QColor()), QColor(Qt::black));
    QCOMPARE(shell::gridCellText(darkPalette(), QColor(), QColor()), darkPalette().color(QPalette::Text));
    QPalette dark = darkPalette();
    QCOMPARE(shell::captionColour(dark, Qt::black), dark.color(QPalette::WindowText));
    QCOMPARE(shell::captionColour(QPalette(Qt::black, QColor(0xef, 0xef, 0xef)), Qt::black),
             QColor(Qt::black));
}

void ContrastTest::everyTextReads_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::style()->standardPalette();
    QTest::newRow("dark") << darkPalette();
    QTest::newRow("high contrast") << highContrastPalette();
}

void ContrastTest::everyTextReads() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    QStringList failures;
    {
        app::test::PageFixture fixture("pgMenu", "mnuCalculatorsMain");
        fixture.window->session().calculators().ResetAllToSamples();
        QWidget* window = fixture.window.get();
        for (const workspace::PageInfo& info : workspace::pages()) {
            fixture.window->navigate(info.calculatorsMenu);
            checkTexts(window, fixture.window->centralWidget(),
                       QString::fromUtf8(info.name.data(), info.name.size()), failures);
        }
        const struct {
            const char* command;
            const char* opener;
            const char* panel;
            const char* closer;
        } panels[] = {{"btnECC", "btnCalcClosing", "pnlClosing", "btnClosePnlClosing"},
                      {"btnECC", "btnCalcEscrows", "pnlEscrow", "btnClosePnlEscrow"},
                      {"btnRC", "btnCalcFees", "pnlClosingCosts", "btnCloseClosingCosts"},
                      {"btnAmort", "btnChart", "ScheduleChart", "btnChart"},
                      {"btnAmort", "btnAddExtra", "pnlAddExtra", "btnCancel"},
                      {"btnLSC", nullptr, "grdLS", nullptr}};
        for (const auto& entry : panels) {
            fixture.window->navigate(entry.command);
            if (entry.opener)
                fixture.button(entry.opener)->click();
            auto* panel = window->findChild<QWidget*>(QString::fromLatin1(entry.panel));
            QVERIFY2(panel, entry.panel);
            QTRY_VERIFY2(panel->isVisible(), entry.panel);
            checkTexts(window, panel, QString::fromLatin1(entry.panel), failures);
            if (entry.closer)
                fixture.button(entry.closer)->click();
        }
    }
    for (QDialog* dialog : std::initializer_list<QDialog*>{
             new shell::PopupCalculator, new shell::DisclaimerBox, new shell::AboutBox(QPixmap(64, 64))}) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        checkTexts(dialog, dialog, dialog->objectName(), failures);
        delete dialog;
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

KELVARIN_GUI_TEST(ContrastTest)
#include "ContrastTest.moc"
