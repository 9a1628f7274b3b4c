#include "ui/main_window/further_inputs_import.h"

#include <QAction>
#include <QFileInfo>
#include <QPointer>
#include <QStatusBar>
#include <QWidget>
#include <algorithm>
#include <variant>
#include <vector>

#include "plan_io/plan_file.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/plan_document.h"
#include "ui/main_window/plan_file_choice.h"
#include "ui/main_window/plan_source_dialog.h"
#include "ui/main_window/plan_windows.h"
#include "ui/widgets/own_message.h"
#include "ui/widgets/status_announcement.h"
#include "ui/widgets/text_conversion.h"
#include "wording/comparison_text.h"
#include "wording/document_text.h"
#include "wording/read_failure.h"
#include "wording/text_template.h"

namespace ui {
namespace {

// A plan window's label as its title shows it, and for the first plan
// without name or file, whose title has none, the word its label would be.
QString ListedLabel(const PlanDocument& plan) {
  const QString label = DistinctPlanLabel(plan);
  return label.isEmpty() ? ToQString(plan::kUntitledPlan) : label;
}

}  // namespace

FurtherInputsImport::FurtherInputsImport(QWidget& window, PlanDocument& document,
                                         OwnMessages& messages)
    : QObject(&window),
      window_(window),
      document_(document),
      messages_(messages),
      action_(new QAction(ToQString(plan::kTakeInputsCommand), &window)) {
  action_->setObjectName("TakeInputsAction");
  window.addAction(action_);
  connect(action_, &QAction::triggered, this, [this] { Ask(window_); });
  // Typed, opened or cleared since, the inputs are no longer those taken.
  connect(&document, &PlanDocument::FurtherInputsChanged, this, [this] {
    if (!taking_) Tell({}, nullptr);
  });
}

void FurtherInputsImport::ShowStatusIn(QStatusBar& status_bar) {
  status_ = new StatusAnnouncement(&status_bar);
  status_->setObjectName("InputsTakenStatus");
  status_bar.addPermanentWidget(status_);
}

void FurtherInputsImport::Ask(QWidget& asked_in) {
  // Each other plan window, by the label that tells it apart.
  std::vector<QPointer<Form1>> others;
  QStringList labels;
  for (Form1* window : PlanWindowsInOrder()) {
    if (&window->Document() == &document_ || !window->isVisible()) continue;
    others.emplace_back(window);
    labels << ListedLabel(window->Document());
  }
  if (&asked_in == &window_) messages_.KeepCaretForDialog();
  if (others.empty()) {
    ChooseFile(asked_in);
    return;
  }
  const std::optional<PlanSource> source = AskPlanSource(asked_in, labels);
  if (!source) return;
  if (!source->window) {
    ChooseFile(asked_in);
    return;
  }
  // The window chosen may have gone while the dialog was open.
  const QPointer<Form1>& chosen = others[*source->window];
  if (chosen != nullptr) TakeFromPlan(chosen->Document(), asked_in);
}

void FurtherInputsImport::ChooseFile(QWidget& asked_in) {
  const QString path =
      ChoosePlanFileToRead(asked_in, plan::kTakeInputsTitle, document_.SuggestedFolder());
  if (!path.isEmpty()) TakeFromFile(ToFileSystemPath(path), asked_in);
}

bool FurtherInputsImport::TakeFromFile(const std::string& path, QWidget& asked_in) {
  const auto read = plan::ReadPlanFileAt(path);
  if (const auto* failure = std::get_if<plan::ReadFailure>(&read)) {
    const QString headline = ToQString(plan::AsSentence(plan::kTakeInputsFailedHeadline));
    const QString why = ToQString(plan::ReadFailureMessage(plan::FileSourceName(path), *failure));
    // Over the window it was asked in; a window beside the plan gives the
    // caret back by itself.
    if (&asked_in == &window_) {
      messages_.Show(headline, why, false);
    } else {
      OwnMessages(asked_in).Show(headline, why, false);
    }
    return false;
  }
  const plan::PlanFile& plan_file = std::get<plan::PlanFile>(read);
  const auto not_in_file =
      static_cast<std::size_t>(std::ranges::count(plan_file.further_held, false));
  Take(plan_file.further, QFileInfo(FromFileSystemPath(path)).fileName(), not_in_file, asked_in);
  return true;
}

void FurtherInputsImport::TakeFromPlan(const PlanDocument& source, QWidget& asked_in) {
  Take(source.FurtherInputs(), ListedLabel(source), 0, asked_in);
}

void FurtherInputsImport::Take(const plan::FurtherInputs& source, const QString& source_name,
                               std::size_t not_in_file, QWidget& asked_in) {
  // Every further input there is, by its place in the one table of them.
  plan::FurtherInputs further = document_.FurtherInputs();
  for (std::size_t position = 0; position < plan::kFurtherInputCount; ++position)
    plan::FurtherInputText(further, position) = plan::FurtherInputText(source, position);
  const bool changed = further != document_.FurtherInputs();
  taking_ = true;
  document_.SetFurtherInputs(further);
  taking_ = false;
  Tell(ToQString(plan::InputsTakenText(ToUtf8(source_name), changed, not_in_file)), &asked_in);
}

void FurtherInputsImport::Tell(const QString& text, QWidget* asked_in) {
  // Spoken in the window it was asked in, not twice.
  if (status_ != nullptr) status_->Tell(text, asked_in == &window_);
  emit Told(text, asked_in);
}

}  // namespace ui
