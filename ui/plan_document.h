#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "window_plan_sheet.h"

class QAction;
class QWidget;

namespace ui {

class OwnMessages;

// The plan as a document: the file it came from or went to, its name (the
// property or the landowner, 「物件名」) and whether it changed since. It
// opens, saves and starts plans, asks before edits would be lost, and keeps
// the window's title: 「物件名 — ぬぴろアパート収支計画表」 with Qt's
// modified mark.
//
// A plan file holds the thirteen input texts and the name; opening a plan
// fills the inputs and calculates it as 「計算」 does. Only a window whose
// plan came from or went to a file asks before losing edits: one that never
// touched a file closes as it always has.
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

  const QString& PlanName() const { return name_; }
  const QString& FilePath() const { return path_; }

  // The name offered for a file of the plan, without its suffix:
  // 「駅前の土地_収支計画表_20261220」.
  QString SuggestedStem() const;

  // Reads the plan file at path into the window and calculates it. A file
  // that cannot be read as a plan is refused with a message naming it and
  // the line at fault, and the window stays as it was. Whether it opened.
  bool Open(const QString& path);
  // As Open, after asking about unsaved edits: a file dropped on the window.
  bool OpenAfterAsking(const QString& path);

  bool Save();
  bool SaveAs();
  // Writes the plan to path, whole or not at all; a failure says why and
  // leaves the plan unsaved. Whether it was written.
  bool SaveTo(const QString& path);
  void New();
  void EditPlanName();

  // Whether the window may lose its plan now (closing it): asks
  // 「変更を保存しますか？」 when edits would be lost, and saves when told.
  bool MayDiscard();

 private:
  void InputEdited();
  void ChooseAndOpen();
  void SetModified(bool modified);
  void ShowTitle();

  QWidget& window_;
  const WindowPlanSheet::Inputs& inputs_;
  OwnMessages& messages_;
  std::function<void()> calculate_;
  std::function<void()> clear_results_;
  QAction* new_;
  QAction* open_;
  QAction* save_;
  QAction* save_as_;
  QAction* name_action_;
  QString name_;
  QString path_;
  // The plan came from or went to a file at least once in this window.
  bool touched_file_ = false;
  // The inputs are being set from a file or cleared: not an edit.
  bool filling_ = false;
};

}  // namespace ui
