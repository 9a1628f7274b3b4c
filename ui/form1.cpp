#include "form1.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QVBoxLayout>
#include <limits>

#include "box_label.h"
#include "calc/calculate_plan.h"
#include "calc/failure_message.h"
#include "calc/plan_text.h"
#include "calculate_button.h"
#include "form_layout.h"
#include "japanese_fonts.h"
#include "text_conversion.h"

// The icon's resource lives in this static library, which the linker would
// otherwise leave out of the program.
static void InitIconResource() { Q_INIT_RESOURCE(icons); }

namespace ui {
namespace {

// Tab (and Shift+Tab) in these fields jumps to the first field of the next
// block. Tab in Text1(27) follows the tab order on to the button instead.
constexpr std::array<std::pair<int, int>, 4> kTabJumps = {{{3, 5}, {8, 17}, {18, 23}, {23, 25}}};

QString Caption(plan::FieldArray array, int index) {
  return QString::fromStdString(plan::FieldCaption({array, index}));
}

BoxLabel* MakeCaption(const CaptionPlace& place, bool bordered, QWidget* parent) {
  auto* label = new BoxLabel(bordered, Qt::AlignHCenter, parent);
  label->setText(ToQString(place.caption));
  // The laid-out area's font is the fields' font; only other fonts are set.
  if (place.font != kFieldFont) label->setFont(JapaneseFont(place.font));
  label->setGeometry(ToPixels(place.place));
  return label;
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent), sheet_(inputs_, results_) {
  setObjectName("Form1");
  setWindowTitle(ToQString(kWindowTitle));
  InitIconResource();
  // Read as PNG straight away: no probing of image format plugins at start.
  setWindowIcon(QPixmap::fromImage(QImage(":/icons/apartment-plan.png", "PNG")));
  setFont(JapaneseFont(kWindowFont));

  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scroll->setBackgroundRole(QPalette::Window);
  layout_area_ = new QWidget;
  layout_area_->setFixedSize(ToPixels(kLaidOutArea).size());
  layout_area_->setFont(JapaneseFont(kFieldFont));
  CreateControls();
  scroll->setWidget(layout_area_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);

  SetTabOrder();
  resize(layout_area_->size());
}

Form1::~Form1() = default;

void Form1::CreateControls() {
  QWidget* area = layout_area_;
  for (const IndexedPlace& place : InputFieldPlaces()) {
    auto* field = new QLineEdit(area);
    field->setObjectName(QString("Text1(%1)").arg(place.index));
    field->setGeometry(ToPixels(place.place));
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setMaxLength(std::numeric_limits<int>::max());
    QPalette colours = field->palette();
    colours.setColor(QPalette::Base, kInputBackground);
    field->setPalette(colours);
    field->setAccessibleName(Caption(plan::FieldArray::Text1, place.index));
    field->installEventFilter(this);
    inputs_[place.index] = field;
  }
  for (const IndexedPlace& place : ResultFieldPlaces()) {
    auto* field = new BoxLabel(true, Qt::AlignRight, area);
    field->setObjectName(QString("Lbl(%1)").arg(place.index));
    field->setGeometry(ToPixels(place.place));
    field->setColours(ResultBackground(place.index), ResultTextColour(place.index));
    field->setAccessibleDescription(Caption(plan::FieldArray::Lbl, place.index));
    results_[place.index] = field;
  }
  for (const CaptionPlace& place : CaptionPlaces()) {
    captions_[place.index] = MakeCaption(place, true, area);
  }
  for (const CaptionPlace& place : UnitCaptionPlaces()) {
    unit_captions_[place.index] = MakeCaption(place, true, area);
  }
  legend_note_ = MakeCaption(kLegendNote, false, area);
  halving_note_ = MakeCaption(kHalvingNote, false, area);
  legend_swatch_ = new BoxLabel(true, Qt::AlignHCenter, area);
  legend_swatch_->setGeometry(ToPixels(kLegendSwatch));
  legend_swatch_->setColours(kInputBackground, Qt::black);

  const auto lines = LinePlaces();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto* line = new QFrame(area);
    line->setObjectName(QString("Line%1").arg(i + 1));
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    line->setLineWidth(1);
    line->setGeometry(TwipsToPixels(lines[i].left), TwipsToPixels(lines[i].top),
                      TwipsToPixels(lines[i].right - lines[i].left), 1);
    lines_[i] = line;
  }

  comd_ = new CalculateButton(ToQString(kButtonCaption), area);
  comd_->setObjectName("Comd");
  comd_->setGeometry(ToPixels(kButtonPlace));
  comd_->setFont(JapaneseFont(kWindowFont));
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

QLineEdit* Form1::Text1(int index) const { return inputs_.at(index); }
QLabel* Form1::Lbl(int index) const { return results_.at(index); }
QLabel* Form1::Label1(int index) const { return captions_.at(index); }
QLabel* Form1::Label2(int index) const { return unit_captions_.at(index); }
QFrame* Form1::Line(int number) const { return lines_.at(number - 1); }
QLabel* Form1::Label3() const { return legend_note_; }
QLabel* Form1::Label4() const { return halving_note_; }
QLabel* Form1::Label5() const { return legend_swatch_; }
CalculateButton* Form1::Comd() const { return comd_; }
QWidget* Form1::layoutArea() const { return layout_area_; }
plan::PlanSheet& Form1::sheet() { return sheet_; }

bool Form1::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowActivate:
      // Each activation puts the caret in the first field, except the
      // return from a message of the window's own, which leaves the focus
      // where that message put it.
      if (!lent_to_own_dialog_) inputs_[1]->setFocus(Qt::ActiveWindowFocusReason);
      lent_to_own_dialog_ = false;
      break;
    case QEvent::WindowDeactivate:
      lent_to_own_dialog_ = QApplication::activeModalWidget() != nullptr;
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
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
  if (const auto failure = plan::CalculatePlan(sheet_)) ReportFailure(*failure);
}

void Form1::ReportFailure(const plan::PlanFailure& failure) {
  QMessageBox message(QMessageBox::Warning, windowTitle(), ToQString(plan::kFailureHeadline) + "。",
                      QMessageBox::Ok, this);
  message.setInformativeText(QString::fromStdString(plan::FailureReason(failure, sheet_)));
  message.exec();
  if (failure.unreadable && failure.unreadable->array == plan::FieldArray::Text1) {
    QLineEdit* field = inputs_[failure.unreadable->index];
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
  }
}

void Form1::CopyPlan() {
  QApplication::clipboard()->setText(QString::fromStdString(plan::PlanAsTabSeparatedText(sheet_)));
}

std::unique_ptr<QMenu> Form1::contextMenuAt(const QPoint& global_position) {
  auto menu = std::make_unique<QMenu>(this);
  QWidget* under = layout_area_->childAt(layout_area_->mapFromGlobal(global_position));
  for (QLabel* field : results_) {
    if (field != nullptr && field == under) {
      menu->addAction("コピー", this,
                      [field] { QApplication::clipboard()->setText(field->text()); });
    }
  }
  menu->addAction("計画表をコピー", this, &Form1::CopyPlan);
  return menu;
}

void Form1::contextMenuEvent(QContextMenuEvent* event) {
  contextMenuAt(event->globalPos())->exec(event->globalPos());
}

}  // namespace ui
