/*
 * Keeps the plan's name, its file path and the window's modified mark in step with the input
 * fields. The menu commands and direct calls from outside run the same methods; saving ends in
 * SaveTo, and opening in Open. Whatever replaces the plan at the user's wish asks MayDiscard
 * first, while Open itself does not ask. The window's own modified flag is the only record of
 * unsaved edits, and filling_ keeps texts set by the program from raising it.
 */
#include "plan_document.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <QWidget>
#include <variant>

#include "input_field.h"
#include "own_message.h"
#include "plain_text.h"
#include "plan_io/atomic_file.h"
#include "plan_io/plan_file.h"
#include "plan_io/write_failure_text.h"
#include "plan_name_dialog.h"
#include "project_identity.h"
#include "save_dialog.h"
#include "text_conversion.h"
#include "wording/document_text.h"
#include "wording/read_failure.h"

namespace ui {
namespace {

QString PlanFileFilter() {
  return ToQString(plan::kPlanFileKind) + " (*." + project::kPlanFileSuffix + ")";
}

// The window owns the action as its parent. An empty key sequence, as for the plan's name, leaves
// it without a shortcut.
QAction* Command(std::string_view caption, const QKeySequence& keys, QWidget& window) {
  auto* action = new QAction(ToQString(caption), &window);
  action->setShortcut(keys);
  // Added to the window, the shortcut works wherever the caret is.
  window.addAction(action);
  return action;
}

}  // namespace

// The window, the inputs and the messages are held by reference, so they must outlive this object,
// which is itself a child of the window.
PlanDocument::PlanDocument(QWidget& window, const WindowPlanSheet::Inputs& inputs,
                           OwnMessages& messages, std::function<void()> calculate,
                           std::function<void()> clear_results)
    : QObject(&window),
      window_(window),
      inputs_(inputs),
      messages_(messages),
      calculate_(std::move(calculate)),
      clear_results_(std::move(clear_results)),
      new_(Command(plan::kNewCommand, QKeySequence::New, window)),
      open_(Command(plan::kOpenCommand, QKeySequence::Open, window)),
      save_(Command(plan::kSaveCommand, QKeySequence::Save, window)),
      save_as_(
          Command(plan::kSaveAsCommand, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), window)),
      name_action_(Command(plan::kPlanNameCommand, QKeySequence(), window)) {
  connect(new_, &QAction::triggered, this, &PlanDocument::New);
  connect(open_, &QAction::triggered, this, &PlanDocument::ChooseAndOpen);
  connect(save_, &QAction::triggered, this, &PlanDocument::Save);
  connect(save_as_, &QAction::triggered, this, &PlanDocument::SaveAs);
  connect(name_action_, &QAction::triggered, this, &PlanDocument::EditPlanName);
  // A slot of the inputs may be null and is passed over.
  for (QLineEdit* field : inputs_) {
    if (field != nullptr) connect(field, &QLineEdit::textChanged, this, &PlanDocument::InputEdited);
  }
  ShowTitle();
}

// textChanged also comes when the program sets or clears a text, so filling_ tells those changes
// from the user's.
void PlanDocument::InputEdited() {
  if (!filling_) SetModified(true);
}

QString PlanDocument::SuggestedStem() const {
  const QDate today = QDate::currentDate();
  return ToQString(
      plan::SuggestedFileStem(ToUtf8(name_), today.year(), today.month(), today.day()));
}

// The question comes before the file dialog. Choosing to discard and then cancelling the dialog
// loses nothing: the plan and its modified mark stay until Open succeeds.
void PlanDocument::ChooseAndOpen() {
  if (!MayDiscard()) return;
  const QString folder = path_.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                             : QFileInfo(path_).absolutePath();
  messages_.LendActivation();
  const QString path =
      QFileDialog::getOpenFileName(&window_, ToQString(plan::kOpenTitle), folder, PlanFileFilter());
  if (!path.isEmpty()) Open(path);
}

bool PlanDocument::OpenAfterAsking(const QString& path) { return MayDiscard() && Open(path); }

// Replaces the plan without asking about edits. The file is read in full before any field or
// member changes, so a failure can return with the old plan intact.
bool PlanDocument::Open(const QString& path) {
  auto read = plan::ReadPlanFileAt(ToFileSystemPath(path));
  if (const auto* failure = std::get_if<plan::ReadFailure>(&read)) {
    messages_.Show(
        ToQString(plan::kOpenFailedHeadline) + "。",
        ToQString(plan::ReadFailureMessage(plan::FileSourceName(ToUtf8(path)), *failure)), false);
    return false;
  }
  const plan::PlanFile& plan_file = std::get<plan::PlanFile>(read);
  filling_ = true;
  for (const int index : plan::kInputFields)
    inputs_[index]->setText(ToQString(plan_file.Text(index)));
  filling_ = false;
  name_ = ToQString(plan_file.name);
  // Kept absolute, so that a later save does not depend on the working directory.
  path_ = QFileInfo(path).absoluteFilePath();
  touched_file_ = true;
  SetModified(false);
  ShowTitle();
  // Runs last, when the inputs, name, path and title already belong to the new plan.
  calculate_();
  return true;
}

bool PlanDocument::Save() { return path_.isEmpty() ? SaveAs() : SaveTo(path_); }

// Cancelling either dialog cancels the save. A name given here is kept even if the file dialog is
// then cancelled, so the next try goes straight to that dialog.
bool PlanDocument::SaveAs() {
  // At the first save the plan gets its name, which the file is named by.
  if (path_.isEmpty() && name_.isEmpty()) {
    messages_.LendActivation();
    const std::optional<QString> name = AskPlanName(window_, name_);
    if (!name) return false;
    if (*name != name_) {
      name_ = *name;
      ShowTitle();
    }
  }
  const QString folder = path_.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                             : QFileInfo(path_).absolutePath();
  const QString suffix = project::kPlanFileSuffix;
  // A plan that has a file is offered that same file; otherwise the suggestion is made from the
  // name and today's date.
  const QString suggested =
      path_.isEmpty() ? QDir(folder).filePath(SuggestedStem() + "." + suffix) : path_;
  messages_.LendActivation();
  const QString path = AskWhereToSave(
      &window_, {ToQString(plan::kSaveAsTitle), suggested, PlanFileFilter(), suffix});
  return !path.isEmpty() && SaveTo(path);
}

bool PlanDocument::SaveTo(const QString& path) {
  plan::PlanFile plan_file;
  plan_file.name = ToUtf8(name_);
  for (const int index : plan::kInputFields) plan_file.Text(index) = ToUtf8(inputs_[index]->text());
  if (const auto failure =
          plan::WriteFileAtomically(ToFileSystemPath(path), plan::PlanFileText(plan_file))) {
    // The plan stays unsaved, and says why.
    messages_.Show(ToQString(plan::kSaveFailedHeadline) + "。",
                   ToQString(plan::WriteFailureDetails(ToUtf8(path), *failure)), false);
    return false;
  }
  // Changed only after the write succeeded: a failed save under another name leaves Save pointing
  // at the earlier file.
  path_ = QFileInfo(path).absoluteFilePath();
  touched_file_ = true;
  SetModified(false);
  return true;
}

// touched_file_ stays as it is, so in a window that has used a file, edits to the fresh plan are
// asked about too.
void PlanDocument::New() {
  if (!MayDiscard()) return;
  filling_ = true;
  for (QLineEdit* field : inputs_) {
    if (field != nullptr) field->clear();
  }
  filling_ = false;
  clear_results_();
  name_.clear();
  path_.clear();
  SetModified(false);
  ShowTitle();
  // The caret starts in the first field, as at the start, also when the
  // window is activated again after the question about the old plan.
  messages_.UserIsBack();
  inputs_[plan::kInputFields.front()]->setFocus(Qt::OtherFocusReason);
}

void PlanDocument::EditPlanName() {
  messages_.LendActivation();
  const std::optional<QString> name = AskPlanName(window_, name_);
  // No value means the dialog was cancelled. An unchanged name must not mark the plan as modified.
  if (!name || *name == name_) return;
  name_ = *name;
  SetModified(true);
  ShowTitle();
}

bool PlanDocument::MayDiscard() {
  if (!touched_file_ || !window_.isWindowModified()) return true;
  const int answer =
      messages_.Ask(ToQString(plan::kSaveChangesQuestion), ToQString(plan::kSaveChangesDetail),
                    {ToQString(plan::kSaveButton), ToQString(plan::kDiscardButton),
                     ToQString(plan::kCancelButton)});
  // Answers count in the order of the buttons: 0 saves, 1 discards, any other keeps the plan.
  // Save's own result is passed on, so a save that fails or is cancelled also stops the loss.
  if (answer == 0) return Save();
  return answer == 1;
}

void PlanDocument::SetModified(bool modified) { window_.setWindowModified(modified); }

// The name's own "[*]" is doubled before the real mark is appended: a name "A[*]" goes in as
// "A[*][*]", and only the last "[*]" becomes Qt's asterisk.
void PlanDocument::ShowTitle() {
  window_.setWindowTitle(ToQString(plan::DocumentTitle(ToUtf8(LiteralInWindowTitle(name_)))) +
                         "[*]");
}

}  // namespace ui
