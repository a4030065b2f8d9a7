#include "PageFixture.h"
#include "support/GuiTest.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QTest>

using namespace kelvarin;

// What a screen reader learns of the window: every control it can move to has a name to speak.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void everyFocusableControlOfEveryPageHasAName();
    void fieldsSharingACaptionAreToldApart();
    void aLabelBesideItsFieldIsItsBuddy_data();
    void aLabelBesideItsFieldIsItsBuddy();
    void hintsAreDescriptions();
};

namespace {

// "role 'name' (objectName)" of every control under `node` that takes the focus, or is a button,
// and has no name. Hidden ones count as well: panels open later on the same widgets.
void collectUnnamed(QAccessibleInterface* node, QStringList& unnamed) {
    if (!node)
        return;
    const QAccessible::State state = node->state();
    const QAccessible::Role role = node->role();
    const bool button =
        role == QAccessible::Button || role == QAccessible::RadioButton || role == QAccessible::CheckBox;
    if ((state.focusable || button) && node->text(QAccessible::Name).trimmed().isEmpty()) {
        QObject* object = node->object();
        unnamed << QStringLiteral("%1 (%2)").arg(int(role)).arg(object ? object->objectName() : QString());
    }
    for (int k = 0; k < node->childCount(); ++k) {
        QAccessibleInterface* child = node->child(k);
        // Cells are named by the grid's model; the walk is about the controls.
        if (child && child->role() != QAccessible::Cell && child->role() != QAccessible::ColumnHeader &&
            child->role() != QAccessible::RowHeader)
            collectUnnamed(child, unnamed);
    }
}

} // namespace

void AccessibilityTest::everyFocusableControlOfEveryPageHasAName() {
    app::test::PageFixture fixture("pgMenu", "mnuCalculatorsMain");
    for (const workspace::PageInfo& info : workspace::pages()) {
        fixture.window->navigate(info.calculatorsMenu);
        QWidget* page = fixture.window->pages().page(info.name);
        QStringList unnamed;
        collectUnnamed(QAccessible::queryAccessibleInterface(page), unnamed);
        QVERIFY2(unnamed.isEmpty(), qPrintable(QString::fromUtf8(info.name.data(), info.name.size()) + ": " +
                                               unnamed.join(QStringLiteral(", "))));
    }
    QStringList unnamed;
    collectUnnamed(QAccessible::queryAccessibleInterface(&fixture.window->buttonBar()), unnamed);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    QCOMPARE(QAccessible::queryAccessibleInterface(fixture.window->buttonBar().button("btnOpen"))
                 ->text(QAccessible::Name),
             QStringLiteral("Open ..."));
}

void AccessibilityTest::fieldsSharingACaptionAreToldApart() {
    app::test::PageFixture fixture("pgMortgageQualifier", "btnMQ");
    const auto name = [&](const char* field) {
        return QAccessible::queryAccessibleInterface(fixture.edit(field))->text(QAccessible::Name);
    };
    QCOMPARE(name("edtIncome1"), QStringLiteral("Borrower Monthly Income"));
    QCOMPARE(name("edtIncome2"), QStringLiteral("Co-Borrower Monthly Income"));
    QCOMPARE(name("edtNotes1"), QStringLiteral("Borrower Monthly Due on Student Loan & Other Notes Payable"));
    fixture.window->navigate("btnRC");
    QCOMPARE(name("edtOldInterestRate"), QStringLiteral("Current Loan Interest Rate"));
    QCOMPARE(name("edtNewInterestRate"), QStringLiteral("New Loan Interest Rate"));
    fixture.window->navigate("btnLSC");
    auto* grid = fixture.window->findChild<QWidget*>(QStringLiteral("grdLS"));
    QVERIFY(grid);
    QCOMPARE(QAccessible::queryAccessibleInterface(grid)->text(QAccessible::Name),
             QStringLiteral("Loan Spread"));
}

void AccessibilityTest::aLabelBesideItsFieldIsItsBuddy_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("field");
    QTest::newRow("label left of its field") << "btnPPC"
                                             << "pgPrepaymentCalculator"
                                             << "Amount Borrowed"
                                             << "edtPPCAmountBorrowed";
    QTest::newRow("column caption over the first row") << "btnMQ"
                                                       << "pgMortgageQualifier"
                                                       << "Monthly Income"
                                                       << "edtIncome1";
    QTest::newRow("caption of a drop-down") << "btnHSP"
                                            << "pgHomesellersProceedsCalculator"
                                            << "Estimated Closing Month"
                                            << "cbHSPClosingMonth";
    QTest::newRow("caption of the month and year") << "btnAmort"
                                                   << "pgAmortizationSchedules"
                                                   << "First Payment"
                                                   << "cbMonth";
}

void AccessibilityTest::aLabelBesideItsFieldIsItsBuddy() {
    QFETCH(QString, command);
    QFETCH(QString, page);
    QFETCH(QString, label);
    QFETCH(QString, field);
    app::test::PageFixture fixture("pgMenu", "mnuCalculatorsMain");
    fixture.window->navigate(command.toStdString());
    QWidget* shown = fixture.window->pages().page(page.toStdString());
    QVERIFY(shown);
    QLabel* found = nullptr;
    for (QLabel* candidate : shown->findChildren<QLabel*>())
        if (candidate->text().simplified() == label)
            found = candidate;
    QVERIFY2(found, qPrintable(label));
    QVERIFY(found->buddy());
    QCOMPARE(found->buddy()->objectName(), field);
}

void AccessibilityTest::hintsAreDescriptions() {
    app::test::PageFixture fixture("pgQuickCalculators", "btnQC");
    auto* button = fixture.button("btnCalcLA");
    QVERIFY(button);
    QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description),
             QStringLiteral("Click to calculate loan amount"));
    QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
             QStringLiteral("Loan Amount"));
}

KELVARIN_GUI_TEST(AccessibilityTest)
#include "AccessibilityTest.moc"
