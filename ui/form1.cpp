#include "form1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <new>

#include "accessible_roles.h"
#include "box_label.h"
#include "calc/calculate_plan.h"
#include "calculate_button.h"
#include "field_navigation.h"
#include "form_layout.h"
#include "help_window.h"
#include "input_field.h"
#include "japanese_fonts.h"
#include "plan_menu_bar.h"
#include "project_identity.h"
#include "result_navigation.h"
#include "sheet_blocks.h"
#include "sheet_colours.h"
#include "sheet_widgets.h"
#include "status_announcement.h"
#include "text_conversion.h"
#include "wording/captions.h"
#include "wording/document_text.h"
#include "wording/failure_message.h"
#include "wording/input_refusal.h"
#include "wording/spoken_text.h"
#include "wording/text_template.h"
#include "wording/unlikely_input_note.h"

// The icon's resource lives in this static library, which the linker would
// otherwise leave out of the program.
static void InitIconResource() { Q_INIT_RESOURCE(icons); }

namespace ui {
namespace {

// The one local file a drag carries, or empty.
QString DroppedPlanFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().front();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent), sheet_(inputs_, results_), messages_(*this) {
  ReadAsWindow(*this);
  setObjectName("Form1");
  setWindowTitle(ToQString(plan::kPlanTitle));
  InitIconResource();
  // The built-in icon, read as PNG straight away (no probing of image
  // format plugins); the desktop's icon theme, where the package installs
  // the icon in every size, once the first frame is on the screen, since
  // searching the theme's folders costs more than drawing the sheet.
  setWindowIcon(QPixmap::fromImage(QImage(":/icons/apartment-plan.png", "PNG")));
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

  // The filters of a control see an event in the reverse order of their
  // installing: F6 to the results first, then the window's own (any key
  // ends a caret lent to a message), then the moves among the fields.
  auto* navigation = new FieldNavigation(inputs_, *comd_, this);
  connect(navigation, &FieldNavigation::PlanMenuAsked, this, &Form1::OpenPlanMenuAt);
  for (QWidget* control : navigation->TypingOrder()) control->installEventFilter(this);
  output_ = new PlanOutput(*this, sheet_, outcome_, messages_);
  document_ = new PlanDocument(
      *this, inputs_, messages_, [this] { Calculate(); }, [this] { ClearResults(); });
  output_->Attach(*document_, [this] { return ReadyForOutput(); });
  for (QLineEdit* field : inputs_) {
    if (field != nullptr) connect(field, &QLineEdit::textChanged, this, &Form1::InputChanged);
  }
  CreateMenuBar();
  // The status bar below the sheet has its own place, never over the sheet:
  // it says what the last 「計算」 did (and a screen reader reads it out),
  // or that the inputs changed since.
  status_bar_ = new QStatusBar(this);
  status_bar_->setObjectName("StatusBar");
  // Its words are set when it first shows: laying out text the first frame
  // does not draw would only delay it.
  stale_notice_ = new QLabel(status_bar_);
  stale_notice_->setObjectName("StaleNotice");
  stale_notice_->setTextFormat(Qt::PlainText);
  stale_notice_->hide();
  status_bar_->addWidget(stale_notice_);
  announcement_ = new StatusAnnouncement(status_bar_);
  announcement_->setObjectName("CalculationStatus");
  status_bar_->addWidget(announcement_);
  layout->addWidget(status_bar_);
  new ResultNavigation(results_, navigation->TypingOrder(), this);
  setAcceptDrops(true);
  // The whole sheet in view, with the menu bar above it and the status bar
  // below, where the screen has room; never larger than the screen's room
  // for windows, less the window manager's frame (the window scrolls).
  resize(layout_area_->size());
  layout->activate();
  QSize whole = layout_area_->size() + size() - scroll_->viewport()->size();
  if (const QScreen* shown_on = screen()) {
    constexpr int kFrameAllowance = 40;
    const QSize room =
        shown_on->availableGeometry().size() - QSize(kFrameAllowance / 2, kFrameAllowance);
    whole = whole.boundedTo(room);
  }
  resize(whole);
}

// Once the first frame is on the screen, what it did not need: the
// desktop's icon.
void Form1::AfterFirstFrame() {
  setWindowIcon(QIcon::fromTheme(project::kApplicationId, windowIcon()));
}

// The menu bar above the sheet; the sheet keeps its place in the client
// area below it.
void Form1::CreateMenuBar() {
  auto* quit = new QAction(ToQString(plan::kQuitCommand), this);
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  addAction(quit);
  connect(quit, &QAction::triggered, this, &QWidget::close);
  auto* help = new QAction(ToQString(plan::kHelpCommand), this);
  help->setShortcut(QKeySequence::HelpContents);
  addAction(help);
  connect(help, &QAction::triggered, this, [this] {
    messages_.KeepCaretForDialog();
    ShowHelp(*this);
  });
  auto* about = new QAction(ToQString(plan::kAboutCommand), this);
  connect(about, &QAction::triggered, this, [this] {
    messages_.KeepCaretForDialog();
    ShowAbout(*this);
  });
  const PlanMenuCommands commands = {document_->NewAction(),
                                     document_->OpenAction(),
                                     document_->RecentFilesMenu(),
                                     document_->SaveAction(),
                                     document_->SaveAsAction(),
                                     document_->PlanNameAction(),
                                     output_->PrintAction(),
                                     output_->SavePdfAction(),
                                     output_->SaveWorkbookAction(),
                                     quit,
                                     output_->CopyPlanAction(),
                                     output_->ShowIndicatorsAction(),
                                     FollowColourScheme(),
                                     help,
                                     about};
  layout()->setMenuBar(MakePlanMenuBar(*this, commands));
}

QAction* Form1::FollowColourScheme() {
  return (new SheetColours(*this, *layout_area_))->ReadableAction();
}

Form1::~Form1() = default;

void Form1::CreateControls() {
  SheetBlocks blocks(*layout_area_);
  SheetWidgets built = BuildSheetWidgets(SheetControls(), *layout_area_, &blocks);
  inputs_ = built.inputs;
  results_ = built.results;
  comd_ = built.button;
  for (const int index : plan::kInputFields) {
    connect(inputs_[index], &InputField::InputRefused, this,
            [this, index](qsizetype length) { RefuseInput(index, length); });
  }
  connect(comd_, &QPushButton::clicked, this, &Form1::Calculate);
  FindCaptions();
}

void Form1::FindCaptions() {
  for (const auto& [index, caption] : plan::kInputCaptions) {
    captions_[index] = layout_area_->findChild<QWidget*>(ToQString(plan::CaptionName(caption)));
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
  if (focused != nullptr && layout_area_->isAncestorOf(focused)) BringIntoView(focused);
}

bool Form1::event(QEvent* event) {
  if (event->type() != QEvent::WindowActivate) return QWidget::event(event);
  // The window's first activation puts the caret in the first field. Every
  // later one (back from another program, or from a window, dialog or
  // question of the program's own) leaves it where the user left it, which
  // Qt gives back to the window's focused field; only a message of the
  // window's own about a field hands the caret to that field.
  QWidget* returned = messages_.FocusOnActivation();
  if (returned == nullptr && !activated_before_) returned = inputs_[plan::kInputFields.front()];
  activated_before_ = true;
  if (returned == nullptr) return QWidget::event(event);
  returned->setFocus(Qt::ActiveWindowFocusReason);
  const bool handled = QWidget::event(event);
  messages_.AfterActivation(returned);
  return handled;
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // The button is painted in the first frame, as every control is.
  if (type == QEvent::Paint && !painted_) {
    painted_ = true;
    QTimer::singleShot(0, this, &Form1::AfterFirstFrame);
  }
  if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) {
    messages_.UserActedInWindow();
  }
  // A click needs no scrolling (the field is where the pointer is), and a
  // scroll between the press and the release would take the click away.
  if (type == QEvent::FocusIn &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
    BringIntoView(static_cast<QWidget*>(watched));
  }
  // A plan file dropped on a field opens as the plan; its path is no figure.
  if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = DroppedPlanFile(drop->mimeData());
    if (!path.isEmpty() && watched != comd_) {
      drop->acceptProposedAction();
      if (type == QEvent::Drop) document_->OpenAfterAsking(path);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Form1::Calculate() {
  std::optional<plan::PlanFailure> failure;
  outcome_.complete = false;
  outcome_.calculated = true;
  outcome_.inputs_changed = false;
  stale_notice_->hide();
  outcome_.figures.reset();
  try {
    failure = plan::CalculatePlan(sheet_);
    if (!failure) outcome_.figures = plan::FiguresOfCompletedPlan(sheet_);
    outcome_.complete = !failure;
  } catch (const std::bad_alloc&) {
    // A pasted text too large to copy: the run stops where it was, and the
    // window carries on. Where it stopped is not known, so every field may
    // be left from before.
    outcome_.failure_reason = plan::kOutOfMemoryReason;
    outcome_.figures.reset();
    SetResultsStale(plan::kResultNotReached);
    output_->FollowPlan();
    announcement_->Announce(ToQString(plan::FailedAnnouncement(plan::kOutOfMemoryReason)));
    messages_.Show(ToQString(plan::AsSentence(plan::kFailureHeadline)),
                   ToQString(plan::kOutOfMemoryReason), false);
    return;
  }
  outcome_.failure_reason.clear();
  SetResultsStale({});
  output_->FollowPlan();
  if (failure) {
    ReportFailure(*failure);
    return;
  }
  // A figure few people mean is asked about here, after the plan it gave;
  // the plan stands as typed.
  std::string said =
      plan::CalculatedAnnouncement(ToUtf8(results_[plan::kAnnualBalance]->text()),
                                   ToUtf8(results_[plan::kYear30Accumulated]->text()));
  if (const std::string notes = plan::UnlikelyInputNotes(sheet_); !notes.empty()) {
    said += "　" + notes;
  }
  announcement_->Announce(ToQString(said));
}

// The window as at the start: every result empty, nothing calculated.
void Form1::ClearResults() {
  for (BoxLabel* field : results_) {
    if (field != nullptr) field->clear();
  }
  SetResultsStale({});
  for (BoxLabel* field : results_) {
    if (field != nullptr) field->setAccessibleDescription(ToQString(plan::kResultNotCalculated));
  }
  outcome_ = {};
  stale_notice_->hide();
  announcement_->clear();
  output_->FollowPlan();
}

void Form1::InputChanged() {
  if (!outcome_.calculated || outcome_.inputs_changed) return;
  outcome_.inputs_changed = true;
  SetResultsStale(plan::kResultStale);
  announcement_->hide();
  stale_notice_->setText(ToQString(plan::kInputsChangedNotice));
  stale_notice_->show();
  output_->FollowPlan();
}

bool Form1::ReadyForOutput() {
  if (PlanCurrent()) return true;
  const bool stale = outcome_.inputs_changed;
  const int answer =
      messages_.Ask(ToQString(stale ? plan::kStaleOutputQuestion : plan::kIncompleteOutputQuestion),
                    ToQString(plan::kStaleOutputDetail),
                    {ToQString(plan::kCalculateThenOutputButton),
                     ToQString(plan::kOutputAsItIsButton), ToQString(plan::kCancelButton)});
  if (answer == 0) {
    Calculate();
    // A calculation that failed has said why; nothing is handed over.
    return PlanCurrent();
  }
  return answer == 1;
}

void Form1::closeEvent(QCloseEvent* event) {
  if (document_->MayDiscard()) {
    event->accept();
  } else {
    event->ignore();
  }
}

// One plan file dragged from a file manager opens as the plan.
void Form1::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedPlanFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent* event) {
  const QString path = DroppedPlanFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  document_->OpenAfterAsking(path);
}

void Form1::SetResultsStale(std::string_view why) {
  for (int index = 1; index <= plan::kResultFieldCount; ++index) SetResultStale(index, why);
}

// Greyed in the window, and on the page and in the copy made of it; a
// screen reader hears why in the field's description.
void Form1::SetResultStale(int index, std::string_view why) {
  const bool stale = !why.empty();
  results_[index]->SetStale(stale);
  results_[index]->setAccessibleDescription(ToQString(why));
  outcome_.stale_results.set(static_cast<std::size_t>(index), stale);
}

void Form1::ReportFailure(const plan::PlanFailure& failure) {
  // The fields the run did not reach still show an earlier plan: greyed
  // until a run completes.
  for (const int index : plan::ResultsNotWritten(failure)) {
    SetResultStale(index, plan::kResultNotReached);
  }
  outcome_.failure_reason = plan::FailureReason(failure, sheet_);
  announcement_->Announce(ToQString(plan::FailedAnnouncement(outcome_.failure_reason)));
  if (const auto field = failure.InputAtFault()) {
    QLineEdit* input = inputs_[field->index];
    input->setFocus(Qt::OtherFocusReason);
  }
  messages_.Show(ToQString(plan::AsSentence(plan::kFailureHeadline)),
                 ToQString(outcome_.failure_reason), failure.InputAtFault().has_value());
}

void Form1::RefuseInput(int index, qsizetype length) {
  const std::string caption = plan::FieldCaption({plan::FieldArray::Text1, index});
  messages_.Show(ToQString(plan::AsSentence(plan::kInputRefusedHeadline)),
                 ToQString(plan::InputTooLongReason(caption, static_cast<std::size_t>(length),
                                                    InputField::kMaxLength)),
                 false);
}

std::unique_ptr<QMenu> Form1::ContextMenuAt(const QPoint& global_position) {
  QWidget* under = layout_area_->childAt(layout_area_->mapFromGlobal(global_position));
  const auto result = std::find(results_.begin(), results_.end(), under);
  return output_->ContextMenu(under != nullptr && result != results_.end() ? *result : nullptr);
}

// The plan's menu below the control that has the caret, as the keyboard
// opens it; over a result field it offers to copy that field's text.
void Form1::OpenPlanMenuAt(QWidget* control) {
  const QPoint below = control->mapToGlobal(QPoint(0, control->height()));
  auto* result = qobject_cast<BoxLabel*>(control);
  const bool is_result = std::find(results_.begin(), results_.end(), result) != results_.end();
  output_->ContextMenu(is_result ? result : nullptr)->exec(below);
}

void Form1::contextMenuEvent(QContextMenuEvent* event) {
  ContextMenuAt(event->globalPos())->exec(event->globalPos());
}

}  // namespace ui
