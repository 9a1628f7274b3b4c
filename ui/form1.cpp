#include "form1.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <new>

#include "accessible_roles.h"
#include "box_label.h"
#include "calc/calculate_plan.h"
#include "calculate_button.h"
#include "form_layout.h"
#include "input_field.h"
#include "japanese_fonts.h"
#include "plan_page.h"
#include "project_identity.h"
#include "separator_line.h"
#include "text_conversion.h"
#include "wording/captions.h"
#include "wording/failure_message.h"
#include "wording/input_refusal.h"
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

  InstallAccessibleRoles();
  auto* scroll = new QScrollArea(this);
  scroll_ = scroll;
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
    auto* field = new InputField(area);
    field->setObjectName(ToQString(plan::FieldName({plan::FieldArray::Text1, place.index})));
    field->setGeometry(ToPixels(place.place));
    field->setAccessibleName(Caption({plan::FieldArray::Text1, place.index}));
    field->installEventFilter(this);
    connect(field, &InputField::InputRefused, this,
            [this, index = place.index](qsizetype length) { RefuseInput(index, length); });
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
  // The swatch shows what the note beside it says: pink is to be filled in.
  legend_swatch->setAccessibleName(ToQString(plan::kLegendNote));

  const auto lines = LinePlaces();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto* line = new SeparatorLine(area);
    line->setObjectName(QString("Line%1").arg(i + 1));
    line->setGeometry(TwipsToPixels(lines[i].left), TwipsToPixels(lines[i].top),
                      TwipsToPixels(lines[i].right - lines[i].left), 1);
  }

  comd_ = new CalculateButton(ToQString(plan::kCalculateCaption), area);
  comd_->setObjectName("Comd");
  comd_->setGeometry(ToPixels(kButtonPlace));
  comd_->setFont(JapaneseFont(kWindowFont));
  comd_->installEventFilter(this);
  connect(comd_, &QPushButton::clicked, this, &Form1::Calculate);
  FindCaptions();
}

// Each input field's caption is the label just left of it on its row.
void Form1::FindCaptions() {
  const QList<BoxLabel*> labels = layout_area_->findChildren<BoxLabel*>();
  for (const int index : plan::kInputFields) {
    const QRect field = inputs_[index]->geometry();
    for (BoxLabel* label : labels) {
      const QRect place = label->geometry();
      const bool beside = place.top() == field.top() && place.right() < field.left();
      if (beside &&
          (captions_[index] == nullptr || place.right() > captions_[index]->geometry().right())) {
        captions_[index] = label;
      }
    }
  }
}

// Whatever gave it the focus (Tab, a jump, the return from a message, a
// click, activation), the field comes into view with its caption, so the
// user never types blind on a small screen.
void Form1::BringIntoView(QWidget* control) {
  QRect shown = control->geometry();
  for (const int index : plan::kInputFields) {
    if (inputs_[index] == control && captions_[index] != nullptr) {
      shown |= captions_[index]->geometry();
    }
  }
  constexpr int kMargin = 8;
  const QPoint centre = shown.center();
  scroll_->ensureVisible(centre.x(), centre.y(), shown.width() / 2 + kMargin,
                         shown.height() / 2 + kMargin);
}

// A window made smaller (by the user, or by the window manager maximizing it
// on a small screen after it was shown) keeps the caret's field in view.
void Form1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  QWidget* focused = QApplication::focusWidget();
  if (focused != nullptr && focused->parentWidget() == layout_area_) BringIntoView(focused);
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
  if (type == QEvent::FocusIn) BringIntoView(static_cast<QWidget*>(watched));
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
    // window carries on. Where it stopped is not known, so every field may
    // be left from before.
    constexpr std::string_view kOutOfMemory =
        "メモリが足りないため、計画表を最後まで計算できませんでした。";
    failure_reason_ = kOutOfMemory;
    for (int i = 1; i <= plan::kResultFieldCount; ++i) ResultBox(i)->SetStale(true);
    ShowOwnMessage(ToQString(plan::kFailureHeadline) + "。", ToQString(kOutOfMemory), false);
    return;
  }
  failure_reason_.clear();
  for (int i = 1; i <= plan::kResultFieldCount; ++i) ResultBox(i)->SetStale(false);
  if (failure) ReportFailure(*failure);
}

BoxLabel* Form1::ResultBox(int index) const { return static_cast<BoxLabel*>(results_[index]); }

void Form1::ReportFailure(const plan::PlanFailure& failure) {
  // The fields the run did not reach still show an earlier plan: greyed
  // until a run completes.
  for (const int index : plan::ResultsNotWritten(failure)) ResultBox(index)->SetStale(true);
  failure_reason_ = plan::FailureReason(failure, sheet_);
  if (const auto field = failure.InputAtFault()) {
    QLineEdit* input = inputs_[field->index];
    input->setFocus(Qt::OtherFocusReason);
  }
  ShowOwnMessage(ToQString(plan::kFailureHeadline) + "。", ToQString(failure_reason_),
                 failure.InputAtFault().has_value());
}

void Form1::RefuseInput(int index, qsizetype length) {
  const std::string caption = plan::FieldCaption({plan::FieldArray::Text1, index});
  ShowOwnMessage(ToQString(plan::kInputRefusedHeadline) + "。",
                 ToQString(plan::InputTooLongReason(caption, static_cast<std::size_t>(length),
                                                    InputField::kMaxLength)),
                 false);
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
  WidenToFit(message);
  LendActivation();
  select_on_return_ = select_field;
  message.exec();
  if (focus_after_own_message_) focus_after_own_message_->setFocus(Qt::OtherFocusReason);
  if (auto* field = qobject_cast<QLineEdit*>(focus_after_own_message_.data());
      field != nullptr && select_field) {
    field->selectAll();
  }
}

// Wide enough for the title in the window's frame and for each line of the
// text without a break inside a word (Japanese breaks between any two
// characters), up to most of the screen.
void Form1::WidenToFit(QMessageBox& message) const {
  const QRect screen = this->screen() != nullptr ? this->screen()->availableGeometry() : QRect();
  const int most = screen.isValid() ? screen.width() * 4 / 5 : 1000;
  for (QLabel* label : message.findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    int widest = 0;
    for (const QString& line : label->text().split('\n')) {
      widest = std::max(widest, label->fontMetrics().horizontalAdvance(line) + 2);
    }
    label->setMinimumWidth(std::min(widest, most));
  }
  // The frame's title bar also holds the icon and the close button.
  constexpr int kTitleBarButtons = 160;
  const int title = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar"))
                        .horizontalAdvance(message.windowTitle()) +
                    kTitleBarButtons;
  if (auto* grid = qobject_cast<QGridLayout*>(message.layout())) {
    grid->addItem(
        new QSpacerItem(std::min(title, most), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
        grid->rowCount(), 0, 1, grid->columnCount());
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
  QApplication::clipboard()->setText(
      ToQString(plan::PlanAsTabSeparatedText(sheet_, failure_reason_)));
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
