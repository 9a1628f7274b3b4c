/*
 * Ties one window's input fields to a plan file: it reads a file into them, writes them back, and
 * keeps the name, path, fingerprint and modified mark in step. A file the user asks for goes
 * through OpenAsked, which picks the window, and then OpenFileSystemPath, which reads the file
 * before it changes anything here. Saving goes through SaveToFileSystemPath, whose two checks
 * stand before Write. Other windows matter throughout: they may hold the same file, share the
 * recent files, or need their titles renumbered.
 */
#include "ui/main_window/plan_document.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>
#include <filesystem>
#include <system_error>
#include <variant>
#include <vector>

#include "plan_io/atomic_file.h"
#include "plan_io/file_identity.h"
#include "plan_io/plan_file.h"
#include "plan_io/read_failure.h"
#include "plan_io/write_failure_text.h"
#include "project_identity.h"
#include "ui/main_window/plan_file_choice.h"
#include "ui/main_window/plan_name_dialog.h"
#include "ui/main_window/plan_windows.h"
#include "ui/widgets/input_field.h"
#include "ui/widgets/own_message.h"
#include "ui/widgets/plain_text.h"
#include "ui/widgets/plan_settings.h"
#include "ui/widgets/save_dialog.h"
#include "ui/widgets/text_conversion.h"
#include "wording/document_text.h"
#include "wording/read_failure.h"
#include "wording/text_template.h"

namespace ui {
namespace {

// The window is the action's parent and deletes it, so the pointers PlanDocument keeps need no
// delete. An empty key sequence, as the plan name's command passes, gives no shortcut.
QAction* Command(std::string_view caption, const QKeySequence& keys, QWidget& window) {
  auto* action = new QAction(ToQString(caption), &window);
  action->setShortcut(keys);
  // Added to the window, the shortcut works wherever the caret is.
  window.addAction(action);
  return action;
}

// What the settings keep of the recent files, most recent first, each as
// the file system's bytes.
constexpr auto kRecentFilesKey = "Files/RecentFiles";
constexpr std::size_t kMostRecentFiles = 10;

// The first ten only, whatever the settings file holds: the menu has a key
// for each of them.
std::vector<std::string> RecentFiles() {
  std::vector<std::string> files;
  for (const QVariant& file : PlanSettings().Value(kRecentFilesKey).toList()) {
    const QByteArray bytes = file.toByteArray();
    // An entry that is empty, or holds nothing that converts to bytes, is skipped and does not
    // count towards the ten.
    if (!bytes.isEmpty()) files.push_back(bytes.toStdString());
    if (files.size() == kMostRecentFiles) break;
  }
  return files;
}

// Whether the list reached the settings.
bool KeepRecentFiles(const std::vector<std::string>& files) {
  // Kept as byte arrays, not strings, so that a name that is not UTF-8 comes back unchanged.
  QVariantList kept;
  for (const std::string& file : files) kept << QByteArray::fromStdString(file);
  return PlanSettings().SetValue(kRecentFilesKey, kept);
}

// The path as an absolute one, in bytes: Qt's QFileInfo would take it
// through a QString and lose bytes that are not UTF-8.
std::string AbsolutePath(const std::string& path) {
  std::error_code error;
  // With an error_code a failure is reported instead of thrown, and the path is then kept as
  // given. Normalizing works on the text alone: "/a/b/../c.aplan" becomes "/a/c.aplan" without a
  // look at the disk, so links are not resolved and two spellings through a link stay different.
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

// An entry of 「最近使ったファイル」: its number as the key to choose it by
// (1 to 9, and 0 of 「10」 for the tenth), then the file's name as plain
// text.
QString RecentFileEntry(int number, const std::string& path) {
  // The key is joined on outside LiteralInMenu, so its ampersand still reaches the menu as the
  // mark of an access key.
  const QString key = number < 10 ? "&" + QString::number(number) : QString("1&0");
  return key + " " + LiteralInMenu(QFileInfo(FromFileSystemPath(path)).fileName());
}

}  // namespace

// The window, the fields and the messages are kept by reference and must outlive the document.
// Both callbacks are later called without a test, so neither may be empty.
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
      name_action_(Command(plan::kPlanNameCommand, QKeySequence(), window)),
      recent_(new QMenu(ToQString(plan::kRecentFilesMenu), &window)) {
  recent_->setObjectName("RecentFilesMenu");
  recent_->setToolTipsVisible(true);
  // Filled anew at each showing, so files remembered by another window since then are listed too.
  connect(recent_, &QMenu::aboutToShow, this, &PlanDocument::FillRecentFilesMenu);
  connect(new_, &QAction::triggered, this, &PlanDocument::New);
  connect(open_, &QAction::triggered, this, &PlanDocument::ChooseAndOpen);
  connect(save_, &QAction::triggered, this, &PlanDocument::Save);
  connect(save_as_, &QAction::triggered, this, &PlanDocument::SaveAs);
  connect(name_action_, &QAction::triggered, this, &PlanDocument::EditPlanName);
  for (QLineEdit* field : inputs_) {
    // Connected once, here, so the fields must exist by now; slots without a field are null.
    if (field != nullptr) connect(field, &QLineEdit::textChanged, this, &PlanDocument::InputEdited);
  }
  ShowTitle();
}

void PlanDocument::InputEdited() {
  // setText and clear emit textChanged just as typing does; filling_ tells the two apart.
  if (!filling_) SetModified(true);
}

QString PlanDocument::FilePath() const { return FromFileSystemPath(file_); }

QString PlanDocument::TitleLabel() const {
  const QString file_name =
      file_.empty() ? QString() : LiteralInWindowTitle(QFileInfo(FilePath()).fileName());
  return ToQString(plan::PlanLabel(ToUtf8(LiteralInWindowTitle(name_)), ToUtf8(file_name)));
}

QString PlanDocument::SuggestedFolder() const {
  return file_.empty() ? DefaultFolder() : QFileInfo(FilePath()).absolutePath();
}

QString PlanDocument::SuggestedStem() const {
  // Only the last suffix is dropped: "plan.v2.aplan" gives "plan.v2".
  if (!file_.empty()) return QFileInfo(FilePath()).completeBaseName();
  const QDate today = QDate::currentDate();
  return ToQString(
      plan::SuggestedFileStem(ToUtf8(name_), today.year(), today.month(), today.day()));
}

void PlanDocument::OpenElsewhereWith(std::function<void(const std::string&)> open_elsewhere,
                                     std::function<bool()> calculated) {
  open_elsewhere_ = std::move(open_elsewhere);
  calculated_ = std::move(calculated);
}

bool PlanDocument::HoldsPlan() const {
  // calculated_ is empty until OpenElsewhereWith has run, and calling an empty std::function
  // throws, so it is tested first.
  return !file_.empty() || window_.isWindowModified() || (calculated_ && calculated_());
}

void PlanDocument::ChooseAndOpen() {
  messages_.KeepCaretForDialog();
  const QString path = ChoosePlanFileToRead(window_, plan::kOpenTitle, SuggestedFolder());
  if (!path.isEmpty()) OpenAsked(ToFileSystemPath(path), OpenIn::kBesideAPlan);
}

bool PlanDocument::OpenAsked(const std::string& path, OpenIn where) {
  // Looked up before any question is asked: a file that is open already puts no unsaved edits at
  // risk.
  if (PlanDocument* holding = PlanHoldingFile(path)) {
    BringToFront(holding->window_);
    return true;
  }
  // This window's plan stays where it is, so its edits need no question. Without open_elsewhere_,
  // or with nothing held here, the file opens in this window.
  if (where == OpenIn::kBesideAPlan && open_elsewhere_ && HoldsPlan()) {
    open_elsewhere_(path);
    return true;
  }
  // The order matters: the old plan is saved or given up before the new one is read. Cancelling,
  // or a save that fails, stops here with the old plan untouched.
  return MayDiscard() && OpenFileSystemPath(path);
}

bool PlanDocument::Open(const QString& path) { return OpenFileSystemPath(ToFileSystemPath(path)); }

bool PlanDocument::OpenFileSystemPath(const std::string& path) {
  plan::FileFingerprint read_as;
  // The result is either a plan or a failure. Nothing of the window has changed yet, which is what
  // lets a refused file leave it as it was.
  auto read = plan::ReadPlanFileAt(path, &read_as);
  if (const auto* failure = std::get_if<plan::ReadFailure>(&read)) {
    messages_.Show(ToQString(plan::AsSentence(plan::kOpenFailedHeadline)),
                   ToQString(plan::ReadFailureMessage(plan::FileSourceName(path), *failure)),
                   false);
    return false;
  }
  const plan::PlanFile& plan_file = std::get<plan::PlanFile>(read);
  // Nothing of the plan before stays: a plan whose calculation fails shows
  // empty results, never the last plan's figures under its name.
  clear_results_();
  // Every index in plan::kInputFields must have a field: it is used here without a null test,
  // unlike the loops over all of inputs_.
  filling_ = true;
  for (const int index : plan::kInputFields)
    inputs_[index]->setText(ToQString(plan_file.Text(index)));
  filling_ = false;
  name_ = ToQString(plan_file.name);
  file_ = AbsolutePath(path);
  // The fingerprint comes from the read itself, so a change made to the file after that still
  // shows as a difference at the next save.
  file_as_known_ = read_as;
  further_ = plan_file.further;
  // further_ is set before the signal, because receivers such as PlanOutput read it back through
  // FurtherInputs().
  emit FurtherInputsChanged();
  // Follows the signal, so that an edit reported in answer to it does not leave a freshly read
  // plan marked as modified.
  SetModified(false);
  ShowTitle();
  RememberFile();
  // Calculated last, when the fields, name, file and further inputs all belong to the new plan.
  calculate_();
  return true;
}

bool PlanDocument::Save() { return file_.empty() ? SaveAs() : SaveToFileSystemPath(file_); }

bool PlanDocument::SaveAs() {
  // At the first save the plan gets its name, which the file is named by.
  if (file_.empty() && name_.isEmpty()) {
    messages_.KeepCaretForDialog();
    const std::optional<QString> name = AskPlanName(window_, name_);
    // Cancelling the name cancels the whole save, whereas an empty name confirmed with OK goes on
    // to the file dialog.
    if (!name) return false;
    // name_ is empty on this path, so the test holds just when a name was given.
    if (*name != name_) {
      name_ = *name;
      ShowTitle();
    }
  }
  const QString suffix = project::kPlanFileSuffix;
  const QString suggested =
      file_.empty() ? QDir(SuggestedFolder()).filePath(SuggestedStem() + "." + suffix) : FilePath();
  messages_.KeepCaretForDialog();
  const QString path = AskWhereToSave(
      &window_, {ToQString(plan::kSaveAsTitle), suggested, PlanFileFilter(), suffix});
  return !path.isEmpty() && SaveTo(path);
}

bool PlanDocument::SaveTo(const QString& path) {
  return SaveToFileSystemPath(ToFileSystemPath(path));
}

bool PlanDocument::SaveToFileSystemPath(const std::string& path) {
  // Refused before the question about overwriting, since no answer to that would allow this save.
  if (RefuseFileOfAnotherWindow(path)) return false;
  if (ChangedByOthers(path)) {
    const QString file_name = QFileInfo(FromFileSystemPath(path)).fileName();
    // The answer is the button's place in the list: 0 writes over the file, 1 chooses another
    // name, and everything else, such as 2 for cancel, leaves the plan unsaved.
    const int answer = messages_.Ask(ToQString(plan::ChangedFileQuestion(ToUtf8(file_name))),
                                     ToQString(plan::kChangedFileDetail),
                                     {ToQString(plan::WithAccessKey(plan::kOverwriteButton, 'O')),
                                      ToQString(plan::WithAccessKey(plan::kSaveAsCommand, 'A')),
                                      ToQString(plan::WithAccessKey(plan::kCancelButton, 'C'))});
    // SaveAs comes back to this method with the path chosen, so the new path passes both checks as
    // well.
    if (answer == 1) return SaveAs();
    if (answer != 0) return false;
  }
  return Write(path);
}

bool PlanDocument::RefuseFileOfAnotherWindow(const std::string& path) {
  // Passing this keeps the search to other documents; Save brings the plan's own file through here
  // too.
  const PlanDocument* other = PlanHoldingFile(path, this);
  if (other == nullptr) return false;
  const std::string other_label =
      plan::PlanLabel(ToUtf8(other->name_), ToUtf8(QFileInfo(other->FilePath()).fileName()));
  messages_.Show(ToQString(plan::AsSentence(plan::kSaveFailedHeadline)),
                 ToQString(plan::OpenInAnotherWindowText(
                     ToUtf8(QFileInfo(FromFileSystemPath(path)).fileName()), other_label)),
                 false);
  return true;
}

bool PlanDocument::ChangedByOthers(const std::string& path) const {
  // Without a file or a known fingerprint there is nothing to compare with, and the save goes on
  // without a question.
  if (file_.empty() || !file_as_known_) return false;
  // The path is the plan's own file when it is equal as text or has the same identity, which
  // catches a different spelling. A missing identity has to be tested for separately: two empty
  // ones compare equal, so two files without an identity would pass for one.
  const auto identity = plan::IdentityOf(path);
  if (AbsolutePath(path) != file_ && (!identity || identity != plan::IdentityOf(file_)))
    return false;
  const auto now = plan::FingerprintOfFileAt(path);
  return now && *now != *file_as_known_;
}

bool PlanDocument::Write(const std::string& path) {
  plan::PlanFile plan_file;
  plan_file.name = ToUtf8(name_);
  for (const int index : plan::kInputFields) plan_file.Text(index) = ToUtf8(inputs_[index]->text());
  plan_file.further = further_;
  // The whole text is made before the file is touched, and the same bytes serve for the
  // fingerprint afterwards.
  const std::string bytes = plan::PlanFileText(plan_file);
  // What is returned is the failure, so an empty result means that the file was written.
  if (const auto failure = plan::WriteFileAtomically(path, bytes)) {
    // The plan stays unsaved, and says why.
    messages_.Show(ToQString(plan::AsSentence(plan::kSaveFailedHeadline)),
                   ToQString(plan::WriteFailureDetails(path, *failure)), false);
    return false;
  }
  // The file as written: a new file under the name, with a time of its own.
  file_as_known_ = plan::FingerprintOfWritten(path, bytes);
  const std::string absolute = AbsolutePath(path);
  // Compared before file_ is replaced; saving to the same path leaves the title alone.
  const bool renamed = absolute != file_;
  file_ = absolute;
  // Reached only once the file is written, so after a failed save MayDiscard still asks.
  SetModified(false);
  if (renamed) ShowTitle();
  RememberFile();
  return true;
}

void PlanDocument::New() {
  if (!MayDiscard()) return;
  filling_ = true;
  for (QLineEdit* field : inputs_) {
    if (field != nullptr) field->clear();
  }
  filling_ = false;
  clear_results_();
  name_.clear();
  file_.clear();
  // The fingerprint describes the file just let go, so it goes together with the path.
  file_as_known_.reset();
  further_ = {};
  emit FurtherInputsChanged();
  SetModified(false);
  ShowTitle();
  // The caret starts in the first field, as at the start, also when the
  // window is activated again after the question about the old plan.
  messages_.UserActedInWindow();
  inputs_[plan::kInputFields.front()]->setFocus(Qt::OtherFocusReason);
}

void PlanDocument::EditPlanName() {
  messages_.KeepCaretForDialog();
  const std::optional<QString> name = AskPlanName(window_, name_);
  if (!name || *name == name_) return;
  name_ = *name;
  // The name is written into the plan file, so another one is an unsaved edit.
  SetModified(true);
  ShowTitle();
}

bool PlanDocument::MayDiscard() {
  if (!window_.isWindowModified()) return true;
  const int answer =
      messages_.Ask(ToQString(plan::kSaveChangesQuestion), ToQString(plan::kSaveChangesDetail),
                    {ToQString(plan::WithAccessKey(plan::kSaveButton, 'S')),
                     ToQString(plan::WithAccessKey(plan::kDiscardButton, 'N')),
                     ToQString(plan::WithAccessKey(plan::kCancelButton, 'C'))});
  // Save returns false when one of its dialogs is cancelled or the write fails; the plan is then
  // not given up. Answer 1 discards, and cancel (2) keeps the plan.
  if (answer == 0) return Save();
  return answer == 1;
}

void PlanDocument::SetFurtherInputs(const plan::FurtherInputs& further) {
  // Equal inputs neither mark the plan as edited nor emit, so a receiver that hands back what it
  // was just given starts no loop.
  if (further == further_) return;
  further_ = further;
  emit FurtherInputsChanged();
  SetModified(true);
}

void PlanDocument::SetModified(bool modified) { window_.setWindowModified(modified); }

void PlanDocument::ShowTitle() {
  // A label of one window may number another's.
  RetitlePlanWindows();
  ApplyTitle();
}

void PlanDocument::ApplyTitle() {
  const QString label = DistinctPlanLabel(*this);
  // Qt shows its modified mark in place of "[*]" while the window is modified, and nothing there
  // otherwise.
  window_.setWindowTitle(ToQString(plan::DocumentTitle(ToUtf8(label))) + "[*]");
  if (label == shown_label_ && !window_.windowTitle().isEmpty()) return;
  // Stored before the signal, since receivers fetch the new label through ShownLabel().
  shown_label_ = label;
  emit LabelChanged();
}

void PlanDocument::RememberFile() {
  PlanSettings settings;
  const QByteArray folder =
      QByteArray::fromStdString(std::filesystem::path(file_).parent_path().string());
  settings.SetValue(kLastPlanFolderKey, folder);
  // Read from the settings again, so that what other windows added in the meantime is kept.
  std::vector<std::string> files = RecentFiles();
  std::erase(files, file_);
  files.insert(files.begin(), file_);
  // A file listed already has only moved to the front. A new one on top of ten makes eleven, and
  // the last, the oldest, falls off.
  if (files.size() > kMostRecentFiles) files.resize(kMostRecentFiles);
  KeepRecentFiles(files);
}

void PlanDocument::FillRecentFilesMenu() {
  // Deletes the entries of the last showing, which the menu owns, and their connections with them.
  recent_->clear();
  const std::vector<std::string> files = RecentFiles();
  if (files.empty()) {
    recent_->addAction(ToQString(plan::kNoRecentFiles))->setEnabled(false);
    return;
  }
  int number = 0;
  for (const std::string& file : files) {
    QAction* entry = recent_->addAction(RecentFileEntry(++number, file));
    // The whole path, for two files of one name in different folders.
    entry->setToolTip(ShownLiterally(FromFileSystemPath(file)));
    // The path is captured by value, as the list it comes from is gone by the time an entry is
    // chosen.
    connect(entry, &QAction::triggered, this, [this, file] { OpenRecent(file); });
  }
}

void PlanDocument::OpenRecent(const std::string& path) {
  std::error_code error;
  // With an error_code, a path that cannot be looked up gives false instead of an exception.
  if (!std::filesystem::exists(path, error)) {
    std::vector<std::string> files = RecentFiles();
    std::erase(files, path);
    // Whether the shorter list was stored goes into the message.
    const bool removed = KeepRecentFiles(files);
    messages_.Show(ToQString(plan::AsSentence(plan::kRecentFileMissingHeadline)),
                   ToQString(plan::RecentFileMissingText(path, removed)), false);
    return;
  }
  OpenAsked(path, OpenIn::kBesideAPlan);
}

}  // namespace ui
