#pragma once

#include <QObject>
#include <QString>
#include <string>

#include "calc/further_inputs.h"

class QAction;
class QStatusBar;
class QWidget;

namespace ui {

class OwnMessages;
class PlanDocument;
class StatusAnnouncement;

// 「前提を読み込む…」: the plan takes every one of its further inputs (the
// projection's assumptions and the estate's inputs) from another plan, in
// another plan window or in a plan file, so that two builders' plans are
// compared on the same assumptions without typing them twice. The sheet's
// inputs stay as they are. The plan is changed as typing the inputs would
// change it: marked as modified, its windows beside it drawn anew.
class FurtherInputsImport : public QObject {
  Q_OBJECT

 public:
  // window: the plan window, whose own messages are messages.
  FurtherInputsImport(QWidget& window, PlanDocument& document, OwnMessages& messages);

  // The command of the plan window's 編集 menu.
  QAction* Action() const { return action_; }

  // The command as asked for in asked_in, the plan window or a window
  // beside it, whose dialogs stand over it: which other plan window to take
  // the inputs from, or a plan file; the file dialog straight away when no
  // other plan window is open.
  void Ask(QWidget& asked_in);

  // Takes the inputs of the plan file at path, as the file system's bytes.
  // A file that cannot be read as a plan is refused with a message naming
  // it and the line at fault, and nothing changes. A file from before an
  // input was kept gives what opening it gives. Whether they were taken.
  bool TakeFromFile(const std::string& path, QWidget& asked_in);
  // Takes the inputs of another plan window's plan.
  void TakeFromPlan(const PlanDocument& source, QWidget& asked_in);

  // The line of the status bar that says what was taken from where.
  void ShowStatusIn(QStatusBar& status_bar);

 signals:
  // What was taken from where (empty once the inputs changed otherwise),
  // asked for in asked_in (null then).
  void Told(const QString& text, QWidget* asked_in);

 private:
  // not_in_file: how many of them a file had no line for.
  void Take(const plan::FurtherInputs& source, const QString& source_name, std::size_t not_in_file,
            QWidget& asked_in);
  void Tell(const QString& text, QWidget* asked_in);
  void ChooseFile(QWidget& asked_in);

  QWidget& window_;
  PlanDocument& document_;
  OwnMessages& messages_;
  QAction* action_;
  StatusAnnouncement* status_ = nullptr;
  // The inputs are being taken: their change is no other edit.
  bool taking_ = false;
};

}  // namespace ui
