#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "calc/further_inputs.h"
#include "plan_io/file_fingerprint.h"
#include "ui/main_window/window_plan_sheet.h"

class QAction;
class QMenu;
class QWidget;

namespace ui {

class OwnMessages;

// The plan as a document: the file it came from or went to, its name (the
// property or the landowner, 「物件名」) and whether it changed since. It
// opens, saves and starts plans, asks before edits would be lost, and keeps
// the window's title: 「物件名 (ファイル名) — ぬぴろアパート収支計画表」 with Qt's
// modified mark.
//
// A plan file holds the thirteen input texts and the name; opening a plan
// empties every result, fills the inputs and calculates it as 「計算」 does.
// Every plan with typed or changed content asks before it is lost, whether
// it has a file or not; only a window never typed into, or whose plan is
// as it was last opened or saved, closes without a question.
//
// A file's path is kept as the file system's bytes, so that a plan whose
// file name is not UTF-8 opens and saves where it is; QStrings of a path
// are for showing it and for Qt's dialogs.
class PlanDocument : public QObject {
  Q_OBJECT

 public:
  // calculate runs 「計算」 on the window's sheet; clear_results empties the
  // results as at the start.
  PlanDocument(QWidget& window, const WindowPlanSheet::Inputs& inputs, OwnMessages& messages,
               std::function<void()> calculate, std::function<void()> clear_results);

  QAction* NewAction() const { return new_; }               // 「新規」 Ctrl+N
  QAction* OpenAction() const { return open_; }             // 「開く…」 Ctrl+O
  QAction* SaveAction() const { return save_; }             // 「保存」 Ctrl+S
  QAction* SaveAsAction() const { return save_as_; }        // 「名前を付けて保存…」
  QAction* PlanNameAction() const { return name_action_; }  // 「物件名…」
  // 「最近使ったファイル」: the plans last opened or saved, filled when shown.
  QMenu* RecentFilesMenu() const { return recent_; }

  const QString& PlanName() const { return name_; }
  // The plan's file as an absolute path, shown (empty for none); its bytes.
  QString FilePath() const;
  const std::string& FileSystemPath() const { return file_; }

  // What the plan holds beside the sheet: the projection's assumptions and
  // the estate's figures, saved and opened with the plan. Setting other
  // ones is an edit of the plan.
  const plan::FurtherInputs& FurtherInputs() const { return further_; }
  void SetFurtherInputs(const plan::FurtherInputs& further);

  // The plan's name and its file's name, as a title shows them:
  // 「駅前12戸 (10戸案.aplan)」, or empty for a new plan without a name.
  QString TitleLabel() const;
  // The label the window's titles show: TitleLabel, numbered where an
  // earlier plan window's is the same (「駅前 2」, 「名称未設定 2」), so that
  // no two windows of the program look alike.
  const QString& ShownLabel() const { return shown_label_; }
  // Takes the shown label again, after another window's label changed or
  // a window came or went.
  void ApplyTitle();

  // The name offered for a file of the plan, without its suffix: the plan
  // file's own name (「10戸案」) once it has one, before that the plan's
  // name and the date (「駅前の土地_収支計画表_20261220」).
  QString SuggestedStem() const;
  // The folder offered for a file of the plan: its plan file's, or the
  // default folder.
  QString SuggestedFolder() const;

  // Where a plan file the user asks for opens when no plan window holds it:
  enum class OpenIn {
    // In this window, after asking about its unsaved edits: a file dropped
    // on it, the command line's.
    kThisWindow,
    // As 開く… and the recent files open it: in a window beside this one
    // when this one holds a plan.
    kBesideAPlan,
  };
  // Opens the plan file at path, as the file system's bytes, as the user
  // asked for it: every way of opening a file goes through here. A file a
  // plan window holds already (the same file, however the path spells it)
  // brings that window to the front instead, so that two windows never
  // save over each other. Whether the file is open in a window now.
  bool OpenAsked(const std::string& path, OpenIn where);

  // Reads the plan file at path into this window and calculates it, as it
  // is. A file that cannot be read as a plan is refused with a message
  // naming it and the line at fault, and the window stays as it was.
  // Whether it opened.
  bool Open(const QString& path);
  // As Open, the path as the file system's bytes.
  bool OpenFileSystemPath(const std::string& path);

  bool Save();
  bool SaveAs();
  // Writes the plan to path, whole or not at all; a failure says why and
  // leaves the plan unsaved. Whether it was written. A file another plan
  // window holds is refused with a message naming that window. Over the
  // plan's own file, changed by someone else since it was opened or last
  // saved, it first asks whether to write over it, save it under another
  // name, or not save.
  bool SaveTo(const QString& path);
  bool SaveToFileSystemPath(const std::string& path);
  void New();
  void EditPlanName();

  // Whether the window may lose its plan now (closing it): asks
  // 「変更を保存しますか？」 when edits would be lost, and saves when told.
  bool MayDiscard();

  // Where 「開く…」 and the recent files open a file when this window already
  // holds a plan (a file, typed inputs or a calculation): in another
  // window, by open_elsewhere; calculated says whether the plan was.
  void OpenElsewhereWith(std::function<void(const std::string&)> open_elsewhere,
                         std::function<bool()> calculated);
  bool HoldsPlan() const;

 signals:
  // The plan's name or file changed, or another window's did: ShownLabel()
  // is another.
  void LabelChanged();
  // The further inputs are others: opened, cleared, or edited.
  void FurtherInputsChanged();

 private:
  void InputEdited();
  void ChooseAndOpen();
  // Whether another plan window holds the file at path; if so, says so.
  bool RefuseFileOfAnotherWindow(const std::string& path);
  // Whether path names the plan's own file and someone else changed it
  // since the plan was opened from it or last saved to it. A file gone
  // since is not: writing it loses nothing.
  bool ChangedByOthers(const std::string& path) const;
  bool Write(const std::string& path);
  // The plan file just opened or saved heads the recent files, and its
  // folder is where 「開く…」 starts next time.
  void RememberFile();
  void FillRecentFilesMenu();
  void OpenRecent(const std::string& path);
  void SetModified(bool modified);
  void ShowTitle();

  QWidget& window_;
  const WindowPlanSheet::Inputs& inputs_;
  OwnMessages& messages_;
  std::function<void()> calculate_;
  std::function<void()> clear_results_;
  std::function<void(const std::string&)> open_elsewhere_;
  std::function<bool()> calculated_;
  QAction* new_;
  QAction* open_;
  QAction* save_;
  QAction* save_as_;
  QAction* name_action_;
  QMenu* recent_;
  QString name_;
  QString shown_label_;
  // The plan's file, absolute, in the file system's bytes; empty for none.
  std::string file_;
  // What the file held when the plan was opened from it or last saved to
  // it, to tell whether someone else changed it since.
  std::optional<plan::FileFingerprint> file_as_known_;
  plan::FurtherInputs further_;
  // The inputs are being set from a file or cleared: not an edit.
  bool filling_ = false;
};

}  // namespace ui
