// Every widget shows what the core holds, whoever changed it: with every page built, after a
// document is opened, after each reset and after the error handler's repair.
#include "PageFixture.h"
#include "app/widgets/ChoiceBox.h"
#include "app/widgets/GridModel.h"
#include "loanmath/Numeric.h"
#include "support/GuiTest.h"
#include "workspace/DocumentFile.h"

#include <QButtonGroup>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <fstream>

using namespace kelvarin;

namespace {

QString qs(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The first item of the choice that the window does not show now, starting at `wanted`.
std::string otherItem(const workspace::Choice& choice, std::size_t wanted) {
    const auto& items = choice.items();
    for (std::size_t k = 0; k < items.size(); ++k) {
        const std::string& item = items[(wanted + k) % items.size()];
        if (item != choice.text())
            return item;
    }
    return items.front();
}

struct Fixture : app::test::PageFixture {
    Fixture() : PageFixture("pgAmortizationSchedules", "btnAmort") { window->pages().buildAll(); }

    calculators::Session& session() { return window->session(); }

    // A document whose every stored value differs from what the window shows after the reset to
    // zero: a figure of its own for each field, another loan spread mode, other months and rows.
    std::string writeDifferentDocument() {
        workspace::Workspace other;
        workspace::HeldValues held;
        int n = 0;
        for (const workspace::DocumentLine& line : workspace::documentLayout()) {
            ++n;
            if (line.source != workspace::LineSource::Field)
                continue;
            workspace::ValueField& field = other.field(line.name);
            if (field.mask().dataType == workspace::DataType::Whole)
                field.writeWhole(n);
            else
                field.writeFloat(n * 10 + 0.25);
        }
        other.choice("rgCalculate").pick(2);
        other.choice("cbMonth").type(otherItem(ws.choice("cbMonth"), 5));                     // June
        other.choice("cbHSPClosingMonth").type(otherItem(ws.choice("cbHSPClosingMonth"), 2)); // March
        other.state().ValueSet = 1;
        held.Loan = 150000;
        held.Interest = 7.125;
        held.Term = 240;
        workspace::TextGrid& grid = other.grid("grdAmortization");
        grid.resize(3, 8);
        using Row = std::vector<std::string>;
        grid.setRow(1, Row{"1", "Jun 2000", "$60.00", "$692.31", "$60.00", "$692.31", "$0.00", "$94,940.00"});
        grid.setRow(2,
                    Row{"2", "Jul 2000", "$60.44", "$691.87", "$120.44", "$1,384.18", "$0.00", "$94,879.56"});
        const std::string path = (m_dir.path() + "/different.zlk").toStdString();
        std::ofstream(path, std::ios::binary) << workspace::writeDocument(other, held);
        return path;
    }

    // Every difference between a widget and the state it shows, one line each.
    QStringList mismatches() {
        QStringList found;
        for (const workspace::ValueField& field : ws.fields()) {
            auto* edit = window->findChild<app::MaskedEdit*>(qs(std::string(field.name())));
            if (edit && edit->text() != qs(field.textUtf8()))
                found << QString("%1 shows '%2', holds '%3'")
                             .arg(edit->objectName(), edit->text(), qs(field.textUtf8()));
        }
        for (const workspace::Choice& choice : ws.choices()) {
            const QString name = qs(choice.name());
            if (auto* box = window->findChild<app::ChoiceBox*>(name)) {
                if (box->currentIndex() != choice.index() ||
                    (choice.editable() && box->currentText() != qs(choice.text())))
                    found << QString("%1 shows %2 '%3', holds %4 '%5'")
                                 .arg(name)
                                 .arg(box->currentIndex())
                                 .arg(box->currentText())
                                 .arg(choice.index())
                                 .arg(qs(choice.text()));
            } else if (auto* group = window->findChild<QButtonGroup*>(name)) {
                if (group->checkedId() != choice.index())
                    found << QString("%1 checks %2, holds %3")
                                 .arg(name)
                                 .arg(group->checkedId())
                                 .arg(choice.index());
            } else if (auto* tabs = window->findChild<QTabWidget*>(name)) {
                if (tabs->currentIndex() != choice.index())
                    found << QString("%1 shows tab %2, holds %3")
                                 .arg(name)
                                 .arg(tabs->currentIndex())
                                 .arg(choice.index());
            } else {
                found << QString("%1 has no view").arg(name);
            }
        }
        for (const workspace::TextGrid& grid : ws.grids()) {
            const QString name = qs(grid.name());
            auto* view = window->findChild<QTableView*>(name);
            auto* model = view ? qobject_cast<app::GridModel*>(view->model()) : nullptr;
            if (!model) {
                found << QString("%1 has no view").arg(name);
                continue;
            }
            const int first = model->gridRow(0);
            if (model->rowCount() != grid.rowCount() - first || model->columnCount() != grid.colCount()) {
                found
                    << QString("%1 shows %2 x %3").arg(name).arg(model->rowCount()).arg(model->columnCount());
                continue;
            }
            for (int col = 0; col < grid.colCount(); ++col) {
                if (first == 1 && model->headerData(col, Qt::Horizontal).toString() != qs(grid.cell(col, 0)))
                    found << QString("%1 title %2").arg(name).arg(col);
                for (int row = 0; row < model->rowCount(); ++row)
                    if (model->index(row, col).data().toString() != qs(grid.cell(col, row + first)))
                        found << QString("%1 cell %2,%3 shows '%4', holds '%5'")
                                     .arg(name)
                                     .arg(col)
                                     .arg(row + first)
                                     .arg(model->index(row, col).data().toString(),
                                          qs(grid.cell(col, row + first)));
            }
            if (view->isHidden() == grid.visible())
                found << QString("%1 visibility").arg(name);
        }
        return found;
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

class ViewContractTest : public QObject {
    Q_OBJECT

private slots:
    void openShowsTheStoredMonths();
    void everyChangeReachesEveryWidget_data();
    void everyChangeReachesEveryWidget();
};

// The months a document stores show in both boxes although every page was built before it was
// opened (the boxes follow the choices, not the opening).
void ViewContractTest::openShowsTheStoredMonths() {
    Fixture f;
    const std::string path = f.writeDifferentDocument();
    const QString month = f.window->findChild<app::ChoiceBox*>("cbMonth")->currentText();
    QVERIFY(f.session().documents().openDocument(path));
    QVERIFY(f.window->findChild<app::ChoiceBox*>("cbMonth")->currentText() != month);
    QCOMPARE(f.window->findChild<app::ChoiceBox*>("cbMonth")->currentText(),
             qs(f.ws.choice("cbMonth").text()));
    QCOMPARE(f.window->findChild<app::ChoiceBox*>("cbHSPClosingMonth")->currentText(),
             qs(f.ws.choice("cbHSPClosingMonth").text()));
}

void ViewContractTest::everyChangeReachesEveryWidget_data() {
    QTest::addColumn<QString>("change");
    for (const char* change :
         {"open", "reset this page to zero", "reset this page to samples", "reset all to zero",
          "reset all to samples", "repair after a calculation error"})
        QTest::newRow(change) << QString(change);
}

void ViewContractTest::everyChangeReachesEveryWidget() {
    QFETCH(QString, change);
    Fixture f;
    QCOMPARE(f.mismatches(), QStringList());
    // Each change starts from an opened document, so that it has something to change.
    QVERIFY(f.session().documents().openDocument(f.writeDifferentDocument()));
    auto& calculators = f.session().calculators();
    if (change == "reset this page to zero" || change == "reset this page to samples") {
        for (const auto& info : workspace::pages()) {
            if (info.name == "pgMenu")
                continue;
            f.ws.showPage(info.name);
            calculators.ResetThisCalculator(change.endsWith("samples") ? 1 : 0);
            QVERIFY2(f.mismatches().isEmpty(),
                     qPrintable(QString(info.name.data()) + ": " + f.mismatches().join("; ")));
        }
    } else if (change == "reset all to zero") {
        calculators.ResetAllToZero();
    } else if (change == "reset all to samples") {
        calculators.ResetAllToSamples();
    } else if (change == "repair after a calculation error") {
        f.ws.showPage("pgLoanSpreadCalculator");
        f.session().errors().dispatch(
            [] { throw loanmath::CalcError(loanmath::CalcErrorKind::DivisionByZero, "test"); });
        f.ws.showPage("pgAmortizationSchedules");
        f.session().errors().dispatch(
            [] { throw loanmath::CalcError(loanmath::CalcErrorKind::Overflow, "test"); });
    }
    QCOMPARE(f.mismatches(), QStringList());
}

KELVARIN_GUI_TEST(ViewContractTest)
#include "ViewContractTest.moc"
