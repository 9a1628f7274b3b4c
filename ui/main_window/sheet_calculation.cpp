#include "ui/main_window/sheet_calculation.h"

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <new>
#include <optional>
#include <string>

#include "ui/widgets/box_label.h"
#include "ui/widgets/input_field.h"
#include "ui/widgets/own_message.h"
#include "ui/widgets/status_announcement.h"
#include "ui/widgets/text_conversion.h"
#include "wording/document_text.h"
#include "wording/failure_message.h"
#include "wording/spoken_text.h"
#include "wording/text_template.h"
#include "wording/unlikely_input_note.h"

namespace ui {

SheetCalculation::SheetCalculation(plan::PlanSheet& sheet, const WindowPlanSheet::Inputs& inputs,
                                   const WindowPlanSheet::Results& results, OwnMessages& messages,
                                   QObject* parent)
    : QObject(parent), sheet_(sheet), inputs_(inputs), results_(results), messages_(messages) {}

void SheetCalculation::ShowStatusIn(QStatusBar& status_bar) {
  // Its words are set when it first shows: laying out text the first frame
  // does not draw would only delay it.
  stale_notice_ = new QLabel(&status_bar);
  stale_notice_->setObjectName("StaleNotice");
  stale_notice_->setTextFormat(Qt::PlainText);
  stale_notice_->hide();
  status_bar.addWidget(stale_notice_);
  announcement_ = new StatusAnnouncement(&status_bar);
  announcement_->setObjectName("CalculationStatus");
  status_bar.addWidget(announcement_);
}

void SheetCalculation::Calculate() {
  std::optional<plan::PlanFailure> failure;
  outcome_.complete = false;
  outcome_.calculated = true;
  outcome_.inputs_changed = false;
  stale_notice_->hide();
  outcome_.figures.reset();
  outcome_.completed_sheet.reset();
  try {
    failure = plan::CalculatePlan(sheet_);
    if (!failure) {
      outcome_.figures = plan::FiguresOfCompletedPlan(sheet_);
      outcome_.completed_sheet = plan::CopyOfSheet(sheet_);
    }
    outcome_.complete = !failure;
  } catch (const std::bad_alloc&) {
    // A pasted text too large to copy: the run stops where it was, and the
    // window carries on. Where it stopped is not known, so every field may
    // be left from before.
    outcome_.failure_reason = plan::kOutOfMemoryReason;
    outcome_.figures.reset();
    outcome_.completed_sheet.reset();
    SetResultsStale(plan::kResultNotReached);
    emit OutcomeChanged();
    announcement_->Announce(ToQString(plan::FailedAnnouncement(plan::kOutOfMemoryReason)));
    messages_.Show(ToQString(plan::AsSentence(plan::kFailureHeadline)),
                   ToQString(plan::kOutOfMemoryReason), false);
    return;
  }
  outcome_.failure_reason.clear();
  SetResultsStale({});
  emit OutcomeChanged();
  if (failure) {
    ReportFailure(*failure);
    return;
  }
  // A figure few people mean is asked about here, after the plan it gave;
  // the plan stands as typed.
  std::string said =
      plan::CalculatedAnnouncement(ToUtf8(results_[plan::kAnnualBalance]->text()),
                                   ToUtf8(results_[plan::kYear30Accumulated]->text()));
  if (const std::string notes = plan::UnlikelyInputNotes(sheet_); !notes.empty()) {
    said += "　" + notes;
  }
  announcement_->Announce(ToQString(said));
}

void SheetCalculation::Clear() {
  for (BoxLabel* field : results_) {
    if (field != nullptr) field->clear();
  }
  SetResultsStale({});
  for (BoxLabel* field : results_) {
    if (field != nullptr) field->setAccessibleDescription(ToQString(plan::kResultNotCalculated));
  }
  outcome_ = {};
  stale_notice_->hide();
  announcement_->clear();
  emit OutcomeChanged();
}

void SheetCalculation::InputChanged() {
  if (!outcome_.calculated || outcome_.inputs_changed) return;
  outcome_.inputs_changed = true;
  SetResultsStale(plan::kResultStale);
  announcement_->hide();
  stale_notice_->setText(ToQString(plan::kInputsChangedNotice));
  stale_notice_->show();
  emit OutcomeChanged();
}

bool SheetCalculation::ReadyForOutput() {
  if (outcome_.Current()) return true;
  const bool stale = outcome_.inputs_changed;
  const int answer =
      messages_.Ask(ToQString(stale ? plan::kStaleOutputQuestion : plan::kIncompleteOutputQuestion),
                    ToQString(plan::kStaleOutputDetail),
                    {ToQString(plan::WithAccessKey(plan::kCalculateThenOutputButton, 'R')),
                     ToQString(plan::WithAccessKey(plan::kOutputAsItIsButton, 'O')),
                     ToQString(plan::WithAccessKey(plan::kCancelButton, 'C'))});
  if (answer == 0) {
    Calculate();
    // A calculation that failed has said why; nothing is handed over.
    return outcome_.Current();
  }
  return answer == 1;
}

void SheetCalculation::SetResultsStale(std::string_view why) {
  for (int index = 1; index <= plan::kResultFieldCount; ++index) SetResultStale(index, why);
}

// Greyed in the window, and on the page and in the copy made of it; a
// screen reader hears why in the field's description.
void SheetCalculation::SetResultStale(int index, std::string_view why) {
  const bool stale = !why.empty();
  results_[index]->SetStale(stale);
  results_[index]->setAccessibleDescription(ToQString(why));
  outcome_.stale_results.set(static_cast<std::size_t>(index), stale);
}

void SheetCalculation::ReportFailure(const plan::PlanFailure& failure) {
  // The fields the run did not reach still show an earlier plan: greyed
  // until a run completes.
  for (const int index : plan::ResultsNotWritten(failure)) {
    SetResultStale(index, plan::kResultNotReached);
  }
  outcome_.failure_reason = plan::FailureReason(failure, sheet_);
  announcement_->Announce(ToQString(plan::FailedAnnouncement(outcome_.failure_reason)));
  if (const auto field = failure.InputAtFault()) {
    QLineEdit* input = inputs_[field->index];
    input->setFocus(Qt::OtherFocusReason);
  }
  messages_.Show(ToQString(plan::AsSentence(plan::kFailureHeadline)),
                 ToQString(outcome_.failure_reason), failure.InputAtFault().has_value());
}

}  // namespace ui
