#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string_view>

#include "calc/further_inputs.h"
#include "calc/plan_sheet.h"
#include "ui/figure_windows/estate_window.h"
#include "ui/figure_windows/indicators_window.h"
#include "ui/figure_windows/projection_window.h"
#include "ui/main_window/calculation_outcome.h"
#include "ui/main_window/output_commands.h"
#include "ui/outputs/plan_page.h"
#include "wording/comparison_text.h"

class QAction;
class QLabel;
class QMenu;
class QWidget;

namespace ui {

class OwnMessages;
class PlanDocument;

// The plan taken out of the window: copied as text, printed after a
// preview, saved as PDF or as an Excel workbook, its figures shown in the
// window 「投資指標」. Each is a command of its own (a QAction), so the
// context menu and any menu of the window offer the same one, with the
// same shortcut; the print shortcut works in the whole window.
class PlanOutput : public QObject {
  Q_OBJECT

 public:
  PlanOutput(QWidget& window, const plan::PlanSheet& sheet, const CalculationOutcome& outcome,
             OwnMessages& messages);

  // The plan's document names the output's default file names and its
  // header; ready asks first when the plan is not current, and says
  // whether to go on.
  void Attach(PlanDocument& document, std::function<bool()> ready);

  QAction* CopyPlanAction() const { return copy_plan_; }  // 「計画表をコピー」 Ctrl+Shift+C
  QAction* PrintAction() const { return print_; }         // 「印刷…」
  QAction* SavePdfAction() const { return save_pdf_; }    // 「PDFに保存…」
  QAction* SaveWorkbookAction() const { return save_workbook_; }  // 「Excel形式で保存…」
  QAction* ShowIndicatorsAction() const { return show_indicators_; }  // 「投資指標」 Ctrl+I
  QAction* ShowProjectionAction() const { return show_projection_; }  // 「長期収支」 Ctrl+L
  QAction* ShowEstateAction() const { return show_estate_; }  // 「相続税の試算」 Ctrl+J
  QAction* ShowComparisonAction() const { return show_comparison_; }  // 「計画の比較」 Ctrl+K

  // The plan window's commands that work from every window beside it too,
  // offered on each as it is made.
  void OfferInWindowsBeside(const QList<QAction*>& commands);

  // What the plan took from where with 「前提を読み込む…」, told in the
  // windows 「長期収支」 and 「相続税の試算」, spoken in the one it was asked in.
  void TellInputsTaken(const QString& text, const QWidget* asked_in);

  // Whether 「見やすい配色」 is chosen, for the windows beside the plan.
  void SetReadableColours(bool readable);

  // The context menu: 「コピー」 of a result field's text when the pointer is
  // over one (result_under, else null), then the plan's commands.
  std::unique_ptr<QMenu> ContextMenu(QLabel* result_under) const;

  void CopyPlan();
  void PrintWithPreview();
  void SavePdf();
  void SaveWorkbook();
  using SaveFunction = QString (*)(const QString& path, const plan::PlanSheet& sheet,
                                   const PageDetails& details);
  void SaveFile(const SavedKind& kind, SaveFunction save);
  // Opens the window 「投資指標」, built the first time it is asked for.
  void ShowIndicators();
  // Opens the window 「長期収支」, built the first time it is asked for.
  void ShowProjection();
  // Opens the window 「相続税の試算」, built the first time it is asked for.
  void ShowEstate();
  // After each calculation: the windows 「投資指標」, 「長期収支」 and
  // 「相続税の試算」 follow the plan.
  void FollowPlan();
  IndicatorsWindow* Indicators() const { return indicators_; }
  ProjectionWindow* Projection() const { return projection_; }
  EstateWindow* Estate() const { return estate_; }
  // The plan as a column of 「計画の比較」: its figures only while they are
  // the plan of the inputs as they are.
  plan::ComparedPlan Compared() const;

 signals:
  // The plan's name, its further inputs or its calculation changed: what
  // Compared() gives may be another.
  void PlanChanged();
  // 「前提を読み込む…」 in the window 「長期収支」 or 「相続税の試算」.
  void TakeInputsAsked(QWidget* asked_in);

 private:
  QWidget& window_;
  const plan::PlanSheet& sheet_;
  const CalculationOutcome& outcome_;
  OwnMessages& messages_;
  // The name offered for the PDF and the print to a file, without suffix.
  QString FileStem() const;
  // What the page says besides the sheet, as of today.
  PageDetails Details() const;
  void NameIndicators();
  // The assumptions of the plan, into the window 「長期収支」 (and the
  // estimate that rests on them) and back; the estate's inputs into
  // 「相続税の試算」 and back.
  void ShowAssumptions();
  void TakeAssumptions(const plan::AssumptionTexts& assumptions);
  void TakeEstateInputs(const plan::EstateInputTexts& inputs);
  // The command 「前提を読み込む…」 in a window beside the plan just made.
  void OfferTakingInputs(PlanFigureWindow& beside);
  // A part of the plan's further inputs as edited in its window: the plan
  // takes it and is marked as changed.
  template <typename Texts>
  void TakeFurtherInputs(Texts plan::FurtherInputs::*part, const Texts& texts);

  PlanDocument* document_ = nullptr;
  std::function<bool()> ready_;
  QAction* copy_plan_;
  QAction* print_;
  QAction* save_pdf_;
  QAction* save_workbook_;
  QAction* show_indicators_;
  QAction* show_projection_;
  QAction* show_estate_;
  QAction* show_comparison_;
  QPointer<IndicatorsWindow> indicators_;
  QPointer<ProjectionWindow> projection_;
  QPointer<EstateWindow> estate_;
  bool readable_colours_ = false;
  QList<QAction*> beside_commands_;
};

}  // namespace ui
