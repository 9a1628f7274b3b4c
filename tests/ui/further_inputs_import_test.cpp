// 「前提を読み込む…」: a plan takes every further input of another plan, from
// the 編集 menu of its window or from the button of 「長期収支」 and
// 「相続税の試算」, out of another plan window or a plan file. The sheet's
// inputs stay; the plan is changed and its windows drawn anew; a file that
// cannot be read changes nothing; Esc puts the caret back where it was.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "chart_modules_linked.h"
#include "plan_io/field_lines.h"
#include "plan_io/plan_file.h"
#include "ui/figure_windows/estate_window.h"
#include "ui/figure_windows/input_fields_box.h"
#include "ui/figure_windows/projection_window.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/further_inputs_import.h"
#include "ui/main_window/plan_document.h"
#include "ui/main_window/plan_output.h"
#include "ui/widgets/calculate_button.h"
#include "ui/widgets/status_announcement.h"
#include "window_test_support.h"
#include "wording/document_text.h"
#include "wording/text_template.h"

namespace ui {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Where the command is asked for: the plan window's 編集 menu, or the
// button of a window beside it.
enum class AskedIn { kEditMenu, kProjection, kEstate };

// Further inputs other than a new plan's, every one of the table: each
// yes/no the other way, each number 1 (2 where the default is 1), a figure
// every input's range holds.
plan::FurtherInputs OtherInputs() {
  plan::FurtherInputs inputs;
  for (std::size_t position = 0; position < plan::kFurtherInputCount; ++position) {
    const plan::FurtherInputRow& row = plan::kFurtherInputRows[position];
    std::string& text = plan::FurtherInputText(inputs, position);
    if (row.kind == plan::FurtherInputKind::kYesNo)
      text = std::string(row.default_text == plan::kYesText ? plan::kNoText : plan::kYesText);
    else
      text = row.default_text == "1" ? "2" : "1";
  }
  return inputs;
}

}  // namespace
}  // namespace ui

Q_DECLARE_METATYPE(ui::AskedIn)

namespace ui {
namespace {

class FurtherInputsImportTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(testing::BothChartModulesLinked());
    QVERIFY(testing::KeepSettingsIn(settings_));
  }
  void init() {
    window_ = std::make_unique<Form1>();
    QVERIFY(testing::ShowAndActivate(*window_));
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(window_->PlanComplete());
    window_->setWindowModified(false);
  }
  void cleanup() {
    if (other_ != nullptr) {
      other_->setWindowModified(false);
      other_.reset();
    }
    window_->setWindowModified(false);
    window_.reset();
  }

  void takesEveryInputFromAnotherWindow_data() { EachPlace(); }
  void takesEveryInputFromAnotherWindow() {
    OpenOtherWindow("B社案");
    const QStringList sheet = SheetTexts();
    bool chosen = false;
    testing::WhenOpen<QDialog>(
        [&](QDialog& dialog) {
          QCOMPARE(dialog.objectName(), QString("PlanSourceDialog"));
          auto* windows = dialog.findChild<QListWidget*>("PlanSourceWindows");
          QVERIFY(windows != nullptr);
          // Only the other window, by its label, the keyboard on it.
          QCOMPARE(windows->count(), 1);
          QCOMPARE(windows->item(0)->text(), QString("B社案"));
          QCOMPARE(windows->accessibleName(), ToQString(plan::kTakeInputsWindowsName));
          QCOMPARE(QApplication::focusWidget(), windows);
          QTest::keyClick(windows, Qt::Key_Return);
        },
        &chosen);
    Ask();
    QTRY_VERIFY(chosen);
    CheckTaken(OtherInputs(), sheet);
    QCOMPARE(Told(), ToQString(plan::InputsTakenText("B社案", true, 0)));
  }

  // No other window: the command goes straight to the file dialog.
  void takesEveryInputFromAFile_data() { EachPlace(); }
  void takesEveryInputFromAFile() {
    const QString path = WriteFile("B社案.aplan", PlanFileWith(OtherInputs()));
    const QStringList sheet = SheetTexts();
    bool chosen = false;
    testing::WhenOpen<QFileDialog>([&](QFileDialog& dialog) { testing::ChooseFile(dialog, path); },
                                   &chosen);
    Ask();
    QTRY_VERIFY(chosen);
    CheckTaken(OtherInputs(), sheet);
    QCOMPARE(Told(), ToQString(plan::InputsTakenText("B社案.aplan", true, 0)));
  }

  // With another window open, 「ファイルから…」 of the dialog.
  void theDialogOffersAFileToo_data() { EditMenuOnly(); }
  void theDialogOffersAFileToo() {
    OpenOtherWindow("B社案");
    plan::FurtherInputs in_file = OtherInputs();
    plan::FurtherInputText(in_file, 0) = "20";
    const QString path = WriteFile("C社案.aplan", PlanFileWith(in_file));
    bool file_chosen = false;
    bool chosen = false;
    testing::WhenOpen<QDialog>(
        [&](QDialog& dialog) {
          testing::WhenOpen<QFileDialog>(
              [&](QFileDialog& files) { testing::ChooseFile(files, path); }, &file_chosen);
          dialog.findChild<QPushButton*>("TakeFromFile")->click();
        },
        &chosen);
    Ask();
    QTRY_VERIFY(chosen && file_chosen);
    // The file's inputs, not the other window's.
    QCOMPARE(window_->Document().FurtherInputs(), in_file);
  }

  void anUnreadableFileChangesNothing_data() { EachPlace(); }
  void anUnreadableFileChangesNothing() {
    const QString path = WriteFile("壊れた.aplan", "これは計画ではありません\n");
    plan::FurtherInputs own = window_->Document().FurtherInputs();
    plan::FurtherInputText(own, 0) = "20";
    window_->Document().SetFurtherInputs(own);
    window_->setWindowModified(false);
    const QStringList sheet = SheetTexts();
    testing::ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    bool chosen = false;
    testing::WhenOpen<QFileDialog>([&](QFileDialog& dialog) { testing::ChooseFile(dialog, path); },
                                   &chosen);
    Ask();
    QTRY_VERIFY(chosen);
    QCOMPARE(shown.text, ToQString(plan::AsSentence(plan::kTakeInputsFailedHeadline)));
    QVERIFY(shown.informative_text.contains("壊れた.aplan"));
    QVERIFY(shown.plain_text_only);
    QCOMPARE(window_->Document().FurtherInputs(), own);
    QVERIFY(!window_->isWindowModified());
    QCOMPARE(SheetTexts(), sheet);
    QCOMPARE(Told(), QString());
  }

  // A file of a version before an input was kept gives that input's text
  // for older files, as opening it does.
  void anOlderFileGivesTheOlderTexts_data() { EditMenuOnly(); }
  void anOlderFileGivesTheOlderTexts() {
    constexpr int kVersion = 2;
    std::string text = std::string(plan::kPlanFileHeaderStart) + std::to_string(kVersion) + "\n";
    const plan::FurtherInputs other = OtherInputs();
    plan::FurtherInputs expected = window_->Document().FurtherInputs();
    for (std::size_t position = 0; position < plan::kFurtherInputCount; ++position) {
      const plan::FurtherInputRow& row = plan::kFurtherInputRows[position];
      std::string& wanted = plan::FurtherInputText(expected, position);
      if (row.since_version <= kVersion) {
        text += plan::FurtherInputLine(position, plan::FurtherInputText(other, position));
        wanted = plan::FurtherInputText(other, position);
      } else {
        wanted = std::string(row.older_text);
      }
    }
    const QString path = WriteFile("古い.aplan", text);
    bool chosen = false;
    testing::WhenOpen<QFileDialog>([&](QFileDialog& dialog) { testing::ChooseFile(dialog, path); },
                                   &chosen);
    Ask();
    QTRY_VERIFY(chosen);
    QCOMPARE(window_->Document().FurtherInputs(), expected);
    // The status says how many inputs the file did not hold.
    const auto missing = static_cast<std::size_t>(std::ranges::count_if(
        plan::kFurtherInputRows,
        [](const plan::FurtherInputRow& row) { return row.since_version > kVersion; }));
    QCOMPARE(Told(), ToQString(plan::InputsTakenText("古い.aplan", true, missing)));
  }

  // Inputs the plan holds already change nothing, and the status says so.
  void theSameInputsLeaveThePlanUnchanged_data() { EditMenuOnly(); }
  void theSameInputsLeaveThePlanUnchanged() {
    OpenOtherWindow({});
    bool chosen = false;
    testing::WhenOpen<QDialog>([](QDialog& dialog) { dialog.accept(); }, &chosen);
    Ask();
    QTRY_VERIFY(chosen);
    QVERIFY(!window_->isWindowModified());
    // The other plan, without name or file, after this one.
    QCOMPARE(Told(), ToQString(plan::InputsTakenText("名称未設定 2", false, 0)));
    // Typed into afterwards, the inputs are no longer what was taken.
    window_->Output().ShowProjectionAction()->trigger();
    auto* years = window_->Output().Projection()->findChild<QLineEdit*>("Years");
    years->selectAll();
    QTest::keyClicks(years, "20");
    QCOMPARE(Told(), QString());
  }

  // Esc closes the dialog and the caret is back where it was; the button
  // comes after the inputs as Tab walks.
  void escapeGivesTheCaretBack_data() { EachPlace(); }
  void escapeGivesTheCaretBack() {
    OpenOtherWindow("B社案");
    QWidget* asked_in = AskedWindow();
    asked_in->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(asked_in));
    QWidget* before = nullptr;
    if (asked_in == window_.get()) {
      before = testing::Text1(*window_, 5);
      before->setFocus();
    } else {
      // Tab from the last input reaches the button.
      const auto* inputs = asked_in->findChild<InputFieldsBox*>();
      QWidget* last = inputs->Input(inputs->InputCount() - 1);
      last->setFocus();
      QTest::keyClick(last, Qt::Key_Tab);
      before = asked_in->findChild<QPushButton*>("TakeInputs");
    }
    QTRY_COMPARE(QApplication::focusWidget(), before);
    bool closed = false;
    testing::WhenOpen<QDialog>(
        [](QDialog& dialog) { QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape); }, &closed);
    Ask();
    QTRY_VERIFY(closed);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    // The offscreen platform does not give the activation back after a
    // dialog, as a window manager does.
    asked_in->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(asked_in));
    QTRY_COMPARE(QApplication::focusWidget(), before);
    QVERIFY(!window_->isWindowModified());
  }

 private:
  static void EachPlace() {
    QTest::addColumn<AskedIn>("asked_in");
    QTest::newRow("編集") << AskedIn::kEditMenu;
    QTest::newRow("長期収支") << AskedIn::kProjection;
    QTest::newRow("相続税の試算") << AskedIn::kEstate;
  }

  static void EditMenuOnly() {
    QTest::addColumn<AskedIn>("asked_in");
    QTest::newRow("編集") << AskedIn::kEditMenu;
  }

  // The window of the row, opened.
  QWidget* AskedWindow() {
    QFETCH(AskedIn, asked_in);
    switch (asked_in) {
      case AskedIn::kEditMenu:
        return window_.get();
      case AskedIn::kProjection:
        window_->Output().ShowProjectionAction()->trigger();
        return window_->Output().Projection();
      case AskedIn::kEstate:
        window_->Output().ShowEstateAction()->trigger();
        return window_->Output().Estate();
    }
    return nullptr;
  }

  // The command asked for as the row says: from the 編集 menu, or by the
  // button's access key in a window beside the plan.
  void Ask() {
    QWidget* asked_in = asked_ = AskedWindow();
    QVERIFY(asked_in != nullptr);
    if (asked_in == window_.get()) {
      QMenu* edit = nullptr;
      for (QAction* menu : window_->findChild<QMenuBar*>()->actions())
        if (menu->text().startsWith(ToQString(plan::kEditMenu))) edit = menu->menu();
      QVERIFY(edit != nullptr);
      QVERIFY(edit->actions().contains(window_->InputsImport().Action()));
      window_->InputsImport().Action()->trigger();
      return;
    }
    auto* take = asked_in->findChild<QPushButton*>("TakeInputs");
    QVERIFY(take != nullptr);
    QVERIFY(take->text().startsWith(ToQString(plan::kTakeInputsTitle)));
    QVERIFY(QTest::qWaitForWindowActive(asked_in));
    QTRY_VERIFY(asked_in->isAncestorOf(QApplication::focusWidget()));
    // The button clicks itself a moment later, as it shows it is pressed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
  }

  // Another plan window, holding OtherInputs(), named name; with no name,
  // holding a new plan's inputs.
  void OpenOtherWindow(const QString& name) {
    other_ = std::make_unique<Form1>();
    other_->show();
    QVERIFY(QTest::qWaitForWindowExposed(other_.get()));
    if (!name.isEmpty()) {
      other_->Document().SetFurtherInputs(OtherInputs());
      RenameOther(name);
    }
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void RenameOther(const QString& name) {
    bool named = false;
    testing::WhenOpen<QDialog>(
        [name](QDialog& dialog) {
          dialog.findChild<QLineEdit*>()->setText(name);
          dialog.accept();
        },
        &named);
    other_->Document().EditPlanName();
    QVERIFY(named);
  }

  std::string PlanFileWith(const plan::FurtherInputs& further) {
    plan::PlanFile plan_file;
    plan_file.further = further;
    return plan::PlanFileText(plan_file);
  }
  QString WriteFile(const QString& name, const std::string& text) {
    const QString path = folder_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()))
      return {};
    file.close();
    return path;
  }

  QStringList SheetTexts() const {
    QStringList texts;
    for (const int index : plan::kInputFields) texts << testing::Text1(*window_, index)->text();
    return texts;
  }

  // Every further input taken, the sheet as it was, the plan changed and
  // its windows beside it showing what it holds now.
  void CheckTaken(const plan::FurtherInputs& taken, const QStringList& sheet) {
    const plan::FurtherInputs& held = window_->Document().FurtherInputs();
    for (std::size_t position = 0; position < plan::kFurtherInputCount; ++position)
      QCOMPARE(plan::FurtherInputText(held, position), plan::FurtherInputText(taken, position));
    QCOMPARE(SheetTexts(), sheet);
    QVERIFY(window_->isWindowModified());
    QVERIFY(window_->PlanCurrent());
    if (ProjectionWindow* projection = window_->Output().Projection())
      QCOMPARE(projection->Assumptions(), taken.assumptions);
    if (EstateWindow* estate = window_->Output().Estate()) QCOMPARE(estate->Inputs(), taken.estate);
  }

  // What the window asked in says was taken: its line beside the button,
  // or the plan window's status bar; empty when it says nothing.
  QString Told() {
    QWidget* asked_in = asked_;
    const QString name = asked_in == window_.get()
                             ? QString("InputsTakenStatus")
                             : asked_in->objectName().chopped(6) + "InputsTaken";
    auto* told = asked_in->findChild<StatusAnnouncement*>(name);
    if (told == nullptr) return "(none)";
    if (told->textFormat() != Qt::PlainText) return "(markup)";
    return told->isVisible() ? told->text() : QString();
  }

  QTemporaryDir settings_;
  QTemporaryDir folder_;
  std::unique_ptr<Form1> window_;
  std::unique_ptr<Form1> other_;
  QWidget* asked_ = nullptr;  // where the last command was asked for
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::FurtherInputsImportTest)
#include "further_inputs_import_test.moc"
