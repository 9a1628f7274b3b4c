/*
 * Takes one plan out of its window: to the clipboard, the printer, a PDF or a workbook, and into
 * the windows of indicators, projection and estate. Results are read through references to the
 * window's sheet and outcome; the name and further inputs come from the document that Attach sets.
 * A figure window is made when first shown, and FollowPlan, NameIndicators and ShowAssumptions
 * then keep it up to date. Edits made in one return to the document through TakeFurtherInputs, and
 * the document's signal passes them on to the windows.
 */
#include "ui/main_window/plan_output.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>

#include "ui/figure_windows/indicators_window.h"
#include "ui/main_window/compared_windows.h"
#include "ui/main_window/output_commands.h"
#include "ui/main_window/plan_document.h"
#include "ui/main_window/window_commands.h"
#include "ui/outputs/plan_page.h"
#include "ui/outputs/plan_workbook.h"
#include "ui/widgets/own_message.h"
#include "ui/widgets/save_dialog.h"
#include "ui/widgets/text_conversion.h"
#include "wording/captions.h"
#include "wording/document_text.h"
#include "wording/estate_text.h"
#include "wording/indicator_captions.h"
#include "wording/plan_figures.h"
#include "wording/plan_text.h"
#include "wording/projection_text.h"
#include "wording/save_failure.h"
#include "wording/text_template.h"
#include "wording/workbook_text.h"

namespace ui {

// The sheet and the outcome belong to someone else and must outlive this object. The actions are
// its children and are deleted with it. Until Attach is called document_ is not set, which is why
// the methods test it.
PlanOutput::PlanOutput(QWidget& window, const plan::PlanSheet& sheet,
                       const CalculationOutcome& outcome, OwnMessages& messages)
    : QObject(&window),
      window_(window),
      sheet_(sheet),
      outcome_(outcome),
      messages_(messages),
      copy_plan_(new QAction(ToQString(plan::kCopyPlanCommand), this)),
      print_(new QAction(ToQString(plan::kPrintCommand), this)),
      save_pdf_(new QAction(ToQString(plan::kSavePdfCommand), this)),
      save_workbook_(new QAction(ToQString(plan::kSaveWorkbookCommand), this)),
      show_indicators_(new QAction(ToQString(plan::kIndicatorsTitle), this)),
      show_projection_(new QAction(ToQString(plan::kProjectionTitle), this)),
      show_estate_(new QAction(ToQString(plan::kEstateTitle), this)),
      show_comparison_(new QAction(ToQString(plan::kComparisonTitle), this)) {
  show_comparison_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  window.addAction(show_comparison_);
  connect(show_comparison_, &QAction::triggered, this, [this] { ShowPlanComparison(window_); });
  show_indicators_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
  window.addAction(show_indicators_);
  // The figure windows open without asking ready_, because FollowPlan tells them when their
  // figures are not current. The four outputs connected at the end do ask.
  connect(show_indicators_, &QAction::triggered, this, &PlanOutput::ShowIndicators);
  show_projection_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  window.addAction(show_projection_);
  connect(show_projection_, &QAction::triggered, this, &PlanOutput::ShowProjection);
  show_estate_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
  window.addAction(show_estate_);
  connect(show_estate_, &QAction::triggered, this, &PlanOutput::ShowEstate);
  print_->setShortcut(QKeySequence::Print);
  // The fields keep Ctrl+C for their own text; the whole plan has a key of
  // its own.
  copy_plan_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  // Added to the window, the shortcuts work wherever the caret is.
  window.addAction(print_);
  window.addAction(copy_plan_);
  // Each command asks first when the plan is not current.
  const auto when_ready = [this](void (PlanOutput::*command)()) {
    // The inner lambda copies this and the command, so it stays valid after when_ready, a local of
    // the constructor, is gone. While ready_ is unset, as before Attach, the command simply runs.
    return [this, command] {
      if (!ready_ || ready_()) (this->*command)();
    };
  };
  connect(copy_plan_, &QAction::triggered, this, when_ready(&PlanOutput::CopyPlan));
  connect(print_, &QAction::triggered, this, when_ready(&PlanOutput::PrintWithPreview));
  connect(save_pdf_, &QAction::triggered, this, when_ready(&PlanOutput::SavePdf));
  connect(save_workbook_, &QAction::triggered, this, when_ready(&PlanOutput::SaveWorkbook));
}

void PlanOutput::Attach(PlanDocument& document, std::function<bool()> ready) {
  // Only the pointer is kept, so the document must stay alive while commands can run. An earlier
  // document's signals would stay connected, so this is to be called once.
  document_ = &document;
  ready_ = std::move(ready);
  connect(&document, &PlanDocument::LabelChanged, this, &PlanOutput::NameIndicators);
  connect(&document, &PlanDocument::FurtherInputsChanged, this, &PlanOutput::ShowAssumptions);
}

// Each window 「投資指標」 says whose figures it shows, as the plan's window
// does, so that two plans open side by side are not mixed up.
void PlanOutput::NameIndicators() {
  const std::string label = document_ != nullptr ? ToUtf8(document_->ShownLabel()) : std::string();
  // A window not opened yet is null and gets its title when it is made.
  if (indicators_ != nullptr)
    indicators_->setWindowTitle(ToQString(plan::IndicatorsWindowTitle(label)));
  if (projection_ != nullptr)
    projection_->setWindowTitle(ToQString(plan::BesideWindowTitle(plan::kProjectionTitle, label)));
  if (estate_ != nullptr)
    estate_->setWindowTitle(ToQString(plan::BesideWindowTitle(plan::kEstateTitle, label)));
  emit PlanChanged();
}

void PlanOutput::ShowAssumptions() {
  if (document_ == nullptr) return;
  const plan::FurtherInputs& further = document_->FurtherInputs();
  if (projection_ != nullptr) projection_->SetAssumptions(further.assumptions);
  if (estate_ != nullptr) {
    // The estate window takes the assumptions besides its own inputs, so an edit in the projection
    // window reaches it through the document's signal.
    estate_->SetAssumptions(further.assumptions);
    estate_->SetInputs(further.estate);
  }
  emit PlanChanged();
}

// part is a pointer to the member of FurtherInputs to replace. The change is made in a copy of the
// whole, so an edit of the assumptions leaves the estate's figures as they are, and the reverse.
// SetFurtherInputs drops an equal value; any other marks the plan as modified and comes back
// through FurtherInputsChanged to ShowAssumptions.
template <typename Texts>
void PlanOutput::TakeFurtherInputs(Texts plan::FurtherInputs::*part, const Texts& texts) {
  if (document_ == nullptr) return;
  plan::FurtherInputs further = document_->FurtherInputs();
  further.*part = texts;
  document_->SetFurtherInputs(further);
}

void PlanOutput::TakeAssumptions(const plan::AssumptionTexts& assumptions) {
  TakeFurtherInputs(&plan::FurtherInputs::assumptions, assumptions);
}

void PlanOutput::TakeEstateInputs(const plan::EstateInputTexts& inputs) {
  TakeFurtherInputs(&plan::FurtherInputs::estate, inputs);
}

void PlanOutput::OfferTakingInputs(PlanFigureWindow& beside) {
  beside.OfferTakingInputs();
  // The reference to beside is good for as long as the lambda can run, as the connection ends when
  // its sender is destroyed. The signal passes the window on, so that the answer can be told in
  // the one that asked.
  connect(&beside, &PlanFigureWindow::TakeInputsAsked, this,
          [this, &beside] { emit TakeInputsAsked(&beside); });
}

void PlanOutput::TellInputsTaken(const QString& text, const QWidget* asked_in) {
  // Both windows get the text, and the flag is true just for the one that asked. When asked_in is
  // neither of them, both get false.
  if (projection_ != nullptr) projection_->TellInputsTaken(text, asked_in == projection_);
  if (estate_ != nullptr) estate_->TellInputsTaken(text, asked_in == estate_);
}

void PlanOutput::OfferInWindowsBeside(const QList<QAction*>& commands) {
  // Kept for the windows not made yet, which take the commands over when first shown; those
  // already made get them below.
  beside_commands_ = commands;
  // The element type is spelled out because the three pointers differ in type and none could be
  // deduced.
  for (QWidget* beside : std::initializer_list<QWidget*>{indicators_, projection_, estate_}) {
    if (beside != nullptr) OfferWindowCommands(*beside, commands);
  }
}

void PlanOutput::SetReadableColours(bool readable) {
  // Remembered for a projection or estate window made later.
  readable_colours_ = readable;
  if (projection_ != nullptr) projection_->SetReadableColours(readable);
  if (estate_ != nullptr) estate_->SetReadableColours(readable);
}

QString PlanOutput::FileStem() const {
  if (document_ != nullptr) return document_->SuggestedStem();
  const QDate today = QDate::currentDate();
  return ToQString(plan::SuggestedFileStem({}, today.year(), today.month(), today.day()));
}

PageDetails PlanOutput::Details() const {
  // The values are matched by position, so their order must stay the one PageDetails takes them
  // in.
  return {QDate::currentDate(),
          outcome_.complete,
          document_ != nullptr ? document_->PlanName() : QString(),
          outcome_.inputs_changed,
          outcome_.stale_results,
          outcome_.figures,
          outcome_.completed_sheet,
          document_ != nullptr ? document_->FurtherInputs() : plan::FurtherInputs{}};
}

// The caller owns the menu. Deleting it leaves the shared actions alone, as they belong to this
// object, while the entry for copying one field is the menu's own and goes with it.
std::unique_ptr<QMenu> PlanOutput::ContextMenu(QLabel* result_under) const {
  auto menu = std::make_unique<QMenu>(&window_);
  if (result_under != nullptr) {
    // The label is captured as a pointer and its text read when the entry is chosen, so the label
    // must live as long as the menu.
    menu->addAction(ToQString(plan::kCopyFieldCommand), menu.get(),
                    [result_under] { QApplication::clipboard()->setText(result_under->text()); });
  }
  menu->addAction(copy_plan_);
  menu->addSeparator();
  menu->addAction(print_);
  menu->addAction(save_pdf_);
  menu->addAction(save_workbook_);
  menu->addSeparator();
  menu->addAction(show_indicators_);
  menu->addAction(show_projection_);
  menu->addAction(show_estate_);
  menu->addAction(show_comparison_);
  return menu;
}

void PlanOutput::CopyPlan() {
  const QDate today = QDate::currentDate();
  const std::string heading = plan::PlanHeadingAsTabSeparatedText(
      document_ != nullptr ? ToUtf8(document_->PlanName()) : std::string(), today.year(),
      today.month(), today.day());
  // The sheet is copied even after a failed calculation, together with the reason and whether
  // inputs changed since.
  std::string text = plan::PlanAsTabSeparatedText(sheet_, outcome_.failure_reason,
                                                  outcome_.inputs_changed, heading);
  // Figures follow only after a complete calculation; without one the text ends with the sheet.
  if (outcome_.complete && outcome_.figures) {
    text.append(plan::FiguresAsTabSeparatedText(*outcome_.figures));
  }
  // The years and the estate of the completed plan, with the plan's own
  // assumptions and figures of the estate.
  if (outcome_.complete && outcome_.completed_sheet && document_ != nullptr) {
    text.append(plan::YearsAndEstateAsTabSeparatedText(*outcome_.completed_sheet,
                                                       document_->FurtherInputs()));
  }
  QApplication::clipboard()->setText(ToQString(text));
}

void PlanOutput::PrintWithPreview() {
  // Taken once and captured by value, so that however often the preview draws the page, its date
  // and results stay the same.
  const PageDetails details = Details();
  PrintAfterPreview(window_, messages_, FileStem(), [this, details](const PrintTarget& target) {
    return PrintPlanTo(target, sheet_, details);
  });
}

void PlanOutput::SavePdf() {
  SaveFile({plan::kSavePdfTitle, plan::kPdfFilter, "pdf", plan::kPdfSaveFailedHeadline},
           &SavePlanPdf);
}

void PlanOutput::SaveWorkbook() {
  SaveFile(
      {plan::kSaveWorkbookTitle, plan::kWorkbookFilter, "xlsx", plan::kWorkbookSaveFailedHeadline},
      &SavePlanWorkbook);
}

// Asks where, beside the plan file under its name (or in the default folder
// under the plan's name), writes the file there and says why when it could
// not.
void PlanOutput::SaveFile(const SavedKind& kind, SaveFunction save) {
  const QString folder = document_ != nullptr ? document_->SuggestedFolder() : DefaultFolder();
  // Details() is called once a path is chosen, so the file gets the state at that moment and not
  // the one before the dialog.
  SaveAsAsked(window_, messages_, kind, folder, FileStem(),
              [this, save](const QString& path) { return save(path, sheet_, Details()); });
}

void PlanOutput::ShowProjection() {
  if (projection_ == nullptr) {
    projection_ = new ProjectionWindow(&window_);
    OfferWindowCommands(*projection_, beside_commands_);
    projection_->SetReadableColours(readable_colours_);
    // Filled before AssumptionsEdited is connected, so this first filling cannot come back as an
    // edit of the plan.
    ShowAssumptions();
    connect(projection_, &ProjectionWindow::AssumptionsEdited, this, &PlanOutput::TakeAssumptions);
    OfferTakingInputs(*projection_);
    // This and FollowPlan refresh all the figure windows made so far, and come after the pointer
    // is set because they skip a null one.
    NameIndicators();
    FollowPlan();
  }
  projection_->OpenBeside(window_);
}

void PlanOutput::ShowEstate() {
  if (estate_ == nullptr) {
    estate_ = new EstateWindow(&window_);
    OfferWindowCommands(*estate_, beside_commands_);
    estate_->SetReadableColours(readable_colours_);
    ShowAssumptions();
    // The estate window reports its own inputs only; the assumptions it is given are taken back
    // from the projection window alone.
    connect(estate_, &EstateWindow::InputsEdited, this, &PlanOutput::TakeEstateInputs);
    OfferTakingInputs(*estate_);
    NameIndicators();
    FollowPlan();
  }
  estate_->OpenBeside(window_);
}

void PlanOutput::ShowIndicators() {
  if (indicators_ == nullptr) {
    indicators_ = new IndicatorsWindow(&window_);
    OfferWindowCommands(*indicators_, beside_commands_);
    // No colours, assumptions or inputs are set here: the indicators take their figures from the
    // outcome alone.
    NameIndicators();
    FollowPlan();
  }
  indicators_->OpenBeside(window_);
}

// The figures are grey when the plan is not current: its calculation
// failed, or an input changed since (the last completed figures are kept
// till the next calculation, so a window opened then shows them grey). A
// new plan has none.
void PlanOutput::FollowPlan() {
  if (indicators_ != nullptr) {
    // Without a calculation, as in a new plan, the window is emptied and not shown in grey.
    if (!outcome_.calculated) {
      indicators_->Clear();
    } else {
      indicators_->Follow(outcome_.figures, !outcome_.Current());
    }
  }
  // The casts give the two pointers one type for the list; a null pointer stays null and is
  // skipped.
  for (PlanFigureWindow* beside :
       {static_cast<PlanFigureWindow*>(projection_), static_cast<PlanFigureWindow*>(estate_)}) {
    if (beside == nullptr) continue;
    if (!outcome_.calculated) {
      beside->Clear();
    } else {
      // A failed calculation goes before changed inputs: with complete false and inputs_changed
      // true the result is kCalculationFailed. kCurrent needs a complete calculation and no change
      // since.
      const PlanResults results = !outcome_.complete        ? PlanResults::kCalculationFailed
                                  : outcome_.inputs_changed ? PlanResults::kInputsChanged
                                                            : PlanResults::kCurrent;
      // The pointer leads into outcome_ itself and is null when no completed sheet is held.
      beside->Follow(outcome_.completed_sheet ? &*outcome_.completed_sheet : nullptr, results);
    }
  }
  emit PlanChanged();
}

plan::ComparedPlan PlanOutput::Compared() const {
  // Put together from the sheet and the outcome as they are at the call; without a document the
  // name and path are empty and the further inputs are the defaults.
  return ComparedPlanOf(document_ != nullptr ? document_->PlanName() : QString(),
                        document_ != nullptr ? document_->FilePath() : QString(),
                        document_ != nullptr ? document_->FurtherInputs() : plan::FurtherInputs(),
                        sheet_, outcome_);
}

}  // namespace ui
