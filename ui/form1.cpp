#include "form1.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>
#include <new>

#include "box_label.h"
#include "calc/calculate_plan.h"
#include "calculate_button.h"
#include "form_layout.h"
#include "japanese_fonts.h"
#include "plan_page.h"
#include "project_identity.h"
#include "text_conversion.h"
#include "wording/captions.h"
#include "wording/failure_message.h"
#include "wording/plan_text.h"

// The icon's resource lives in this static library, which the linker would
// otherwise leave out of the program.
static void InitIconResource() { Q_INIT_RESOURCE(icons); }

namespace ui {
namespace {

// Tab (and Shift+Tab) in these fields jumps to the first field of the next
// block. Tab in Text1(27) follows the tab order on to the button instead.
constexpr std::array<std::pair<int, int>, 4> kTabJumps = {{{3, 5}, {8, 17}, {18, 23}, {23, 25}}};

QString Caption(plan::FieldRef field) { return ToQString(plan::FieldCaption(field)); }

BoxLabel* MakeCaption(const CaptionPlace& place, const QString& name, std::string_view text,
                      bool bordered, QWidget* parent) {
  auto* label = new BoxLabel(bordered, Qt::AlignHCenter, parent);
  label->setObjectName(name);
  label->setText(ToQString(text));
  // The laid-out area's font is the fields' font; only other fonts are set.
  if (place.font != kFieldFont) label->setFont(JapaneseFont(place.font));
  label->setGeometry(ToPixels(place.place));
  return label;
}

void MakeCaptions(std::span<const CaptionPlace> places, plan::CaptionArray array, QWidget* parent) {
  for (const CaptionPlace& place : places) {
    const plan::CaptionRef caption{array, place.index};
    MakeCaption(place, ToQString(plan::CaptionName(caption)), plan::CaptionText(caption), true,
                parent);
  }
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent), sheet_(inputs_, results_) {
  setObjectName("Form1");
  setWindowTitle(ToQString(plan::kPlanTitle));
  InitIconResource();
  // The desktop's icon theme first, where the package installs the icon in
  // every size; the built-in one, read as PNG straight away (no probing of
  // image format plugins), when the program runs from its build folder.
  setWindowIcon(QIcon::fromTheme(project::kApplicationId,
                                 QPixmap::fromImage(QImage(":/icons/apartment-plan.png", "PNG"))));
  setFont(JapaneseFont(kWindowFont));

  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scroll->setBackgroundRole(QPalette::Window);
  layout_area_ = new QWidget;
  layout_area_->setObjectName("LaidOutArea");
  layout_area_->setFixedSize(ToPixels(kLaidOutArea).size());
  layout_area_->setFont(JapaneseFont(kFieldFont));
  CreateControls();
  scroll->setWidget(layout_area_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);

  SetTabOrder();
  auto* print = new QShortcut(QKeySequence::Print, this);
  connect(print, &QShortcut::activated, this, &Form1::PrintWithPreview);
  resize(layout_area_->size());
}

Form1::~Form1() = default;

void Form1::CreateControls() {
  QWidget* area = layout_area_;
  for (const IndexedPlace& place : InputFieldPlaces()) {
    auto* field = new QLineEdit(area);
    field->setObjectName(ToQString(plan::FieldName({plan::FieldArray::Text1, place.index})));
    field->setGeometry(ToPixels(place.place));
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setMaxLength(std::numeric_limits<int>::max());
    QPalette colours = field->palette();
    colours.setColor(QPalette::Base, kInputBackground);
    field->setPalette(colours);
    field->setAccessibleName(Caption({plan::FieldArray::Text1, place.index}));
    field->installEventFilter(this);
    inputs_[place.index] = field;
  }
  for (const IndexedPlace& place : ResultFieldPlaces()) {
    auto* field = new BoxLabel(true, Qt::AlignRight, area);
    field->setObjectName(ToQString(plan::FieldName({plan::FieldArray::Lbl, place.index})));
    field->setGeometry(ToPixels(place.place));
    field->SetColours(ResultBackground(place.index), ResultTextColour(place.index));
    field->setAccessibleDescription(Caption({plan::FieldArray::Lbl, place.index}));
    results_[place.index] = field;
  }
  MakeCaptions(CaptionPlaces(), plan::CaptionArray::Label1, area);
  MakeCaptions(UnitCaptionPlaces(), plan::CaptionArray::Label2, area);
  MakeCaption(kLegendNotePlace, "Label3", plan::kLegendNote, false, area);
  MakeCaption(kHalvingNotePlace, "Label4", plan::kHalvingNote, false, area);
  auto* legend_swatch = new BoxLabel(true, Qt::AlignHCenter, area);
  legend_swatch->setObjectName("Label5");
  legend_swatch->setGeometry(ToPixels(kLegendSwatch));
  legend_swatch->SetColours(kInputBackground, Qt::black);

  const auto lines = LinePlaces();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto* line = new QFrame(area);
    line->setObjectName(QString("Line%1").arg(i + 1));
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    line->setLineWidth(1);
    line->setGeometry(TwipsToPixels(lines[i].left), TwipsToPixels(lines[i].top),
                      TwipsToPixels(lines[i].right - lines[i].left), 1);
  }

  comd_ = new CalculateButton(ToQString(plan::kCalculateCaption), area);
  comd_->setObjectName("Comd");
  comd_->setGeometry(ToPixels(kButtonPlace));
  comd_->setFont(JapaneseFont(kWindowFont));
  comd_->installEventFilter(this);
  connect(comd_, &QPushButton::clicked, this, &Form1::Calculate);
}

// The focus order: the input fields block by block, in their index order,
// then the button.
void Form1::SetTabOrder() {
  const auto& order = plan::kInputFields;
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(inputs_[order[i - 1]], inputs_[order[i]]);
  }
  QWidget::setTabOrder(inputs_[order.back()], comd_);
}

plan::PlanSheet& Form1::Sheet() { return sheet_; }

bool Form1::event(QEvent* event) {
  if (event->type() != QEvent::WindowActivate) return QWidget::event(event);
  // Each activation puts the caret in the first field, except the return
  // from a message of the window's own, which leaves it where the message
  // wanted it.
  if (!focus_after_own_message_) {
    inputs_[1]->setFocus(Qt::ActiveWindowFocusReason);
    return QWidget::event(event);
  }
  QWidget* target = focus_after_own_message_;
  target->setFocus(Qt::ActiveWindowFocusReason);
  const bool handled = QWidget::event(event);
  // A line edit drops its selection after an activation that found it
  // without the focus; the field at fault gets it back right after.
  if (auto* field = qobject_cast<QLineEdit*>(target); field != nullptr && select_on_return_) {
    QTimer::singleShot(0, field, [field] { field->selectAll(); });
  }
  return handled;
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) {
    focus_after_own_message_.clear();  // the user is back at work
  }
  if (type == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
      for (const auto& [from, to] : kTabJumps) {
        if (watched == inputs_[from]) {
          inputs_[to]->setFocus(Qt::TabFocusReason);
          return true;
        }
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Form1::Calculate() {
  std::optional<plan::PlanFailure> failure;
  plan_complete_ = false;
  try {
    failure = plan::CalculatePlan(sheet_);
    plan_complete_ = !failure;
  } catch (const std::bad_alloc&) {
    // A pasted text too large to copy: the run stops where it was, and the
    // window carries on.
    ShowOwnMessage(ToQString(plan::kFailureHeadline) + "。",
                   "メモリが足りないため、計画表を最後まで計算できませんでした。", false);
    return;
  }
  if (failure) ReportFailure(*failure);
}

void Form1::ReportFailure(const plan::PlanFailure& failure) {
  if (const auto field = failure.InputAtFault()) {
    QLineEdit* input = inputs_[field->index];
    input->setFocus(Qt::OtherFocusReason);
  }
  ShowOwnMessage(ToQString(plan::kFailureHeadline) + "。",
                 ToQString(plan::FailureReason(failure, sheet_)),
                 failure.InputAtFault().has_value());
}

// A warning of the window's own. What it says may quote what the user
// typed, so every label of it shows plain text: nothing pasted can become
// markup, a link or an image.
void Form1::ShowOwnMessage(const QString& text, const QString& informative_text,
                           bool select_field) {
  QMessageBox message(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
  message.setTextFormat(Qt::PlainText);
  message.setInformativeText(informative_text);
  for (QLabel* label : message.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  LendActivation();
  select_on_return_ = select_field;
  message.exec();
  if (focus_after_own_message_) focus_after_own_message_->setFocus(Qt::OtherFocusReason);
  if (auto* field = qobject_cast<QLineEdit*>(focus_after_own_message_.data());
      field != nullptr && select_field) {
    field->selectAll();
  }
}

// The caret stays where it is now (the field at fault) when the window
// becomes active again after a dialog of its own.
void Form1::LendActivation() {
  focus_after_own_message_ = QApplication::focusWidget();
  select_on_return_ = false;
}

void Form1::PrintWithPreview() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(DefaultPlanPageLayout());
  printer.setDocName(ToQString(plan::kPlanTitle));
  QPrintPreviewDialog preview(&printer, this);
  preview.setWindowTitle("印刷プレビュー");
  const PageDetails details{QDate::currentDate(), plan_complete_};
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [this, details](QPrinter* target) { PrintPlan(*target, sheet_, details); });
  LendActivation();
  preview.exec();
}

void Form1::SavePdf() {
  const QDate today = QDate::currentDate();
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  LendActivation();
  QString path = QFileDialog::getSaveFileName(
      this, "PDFに保存", QDir(folder).filePath(SuggestedPdfName(today)), "PDF (*.pdf)");
  if (path.isEmpty()) return;
  if (!path.endsWith(".pdf", Qt::CaseInsensitive)) path += ".pdf";
  const QString reason = SavePlanPdf(path, sheet_, {today, plan_complete_});
  if (!reason.isEmpty()) {
    ShowOwnMessage("PDFを保存できませんでした。", "「" + path + "」：" + reason, false);
  }
}

void Form1::CopyPlan() {
  QApplication::clipboard()->setText(ToQString(plan::PlanAsTabSeparatedText(sheet_)));
}

std::unique_ptr<QMenu> Form1::ContextMenuAt(const QPoint& global_position) {
  auto menu = std::make_unique<QMenu>(this);
  QWidget* under = layout_area_->childAt(layout_area_->mapFromGlobal(global_position));
  for (QLabel* field : results_) {
    if (field != nullptr && field == under) {
      menu->addAction("コピー", this,
                      [field] { QApplication::clipboard()->setText(field->text()); });
    }
  }
  menu->addAction("計画表をコピー", this, &Form1::CopyPlan);
  menu->addSeparator();
  menu->addAction("印刷…", QKeySequence::Print, this, &Form1::PrintWithPreview);
  menu->addAction("PDFに保存…", this, &Form1::SavePdf);
  return menu;
}

void Form1::contextMenuEvent(QContextMenuEvent* event) {
  ContextMenuAt(event->globalPos())->exec(event->globalPos());
}

}  // namespace ui
