#include "ui/main_window/form1.h"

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

#include "project_identity.h"
#include "ui/main_window/compared_windows.h"
#include "ui/main_window/field_navigation.h"
#include "ui/main_window/further_inputs_import.h"
#include "ui/main_window/help_window.h"
#include "ui/main_window/plan_menu_bar.h"
#include "ui/main_window/plan_windows.h"
#include "ui/main_window/result_navigation.h"
#include "ui/main_window/sheet_widgets.h"
#include "ui/main_window/window_commands.h"
#include "ui/widgets/accessible_roles.h"
#include "ui/widgets/box_label.h"
#include "ui/widgets/calculate_button.h"
#include "ui/widgets/form_layout.h"
#include "ui/widgets/input_field.h"
#include "ui/widgets/japanese_fonts.h"
#include "ui/widgets/sheet_blocks.h"
#include "ui/widgets/sheet_colours.h"
#include "ui/widgets/text_conversion.h"
#include "wording/captions.h"
#include "wording/document_text.h"
#include "wording/input_refusal.h"
#include "wording/text_template.h"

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
  auto* calculation = new SheetCalculation(sheet_, inputs_, results_, messages_, this);
  calculation_ = calculation;
  connect(comd_, &QPushButton::clicked, calculation, &SheetCalculation::Calculate);
  output_ = new PlanOutput(*this, sheet_, calculation->Outcome(), messages_);
  connect(calculation, &SheetCalculation::OutcomeChanged, output_, &PlanOutput::FollowPlan);
  document_ = new PlanDocument(
      *this, inputs_, messages_, [calculation] { calculation->Calculate(); },
      [calculation] { calculation->Clear(); });
  output_->Attach(*document_, [calculation] { return calculation->ReadyForOutput(); });
  // A plan file chosen in a window that already holds a plan opens in a
  // window of its own; the new window goes again when the file is refused.
  document_->OpenElsewhereWith(
      [this](const std::string& path) {
        Form1& opened = OpenPlanWindowBeside(*this);
        if (opened.Document().OpenFileSystemPath(path)) return;
        opened.close();
      },
      [calculation] { return calculation->Outcome().calculated; });
  inputs_import_ = new FurtherInputsImport(*this, *document_, messages_);
  connect(output_, &PlanOutput::TakeInputsAsked, inputs_import_,
          [this](QWidget* asked_in) { inputs_import_->Ask(*asked_in); });
  connect(inputs_import_, &FurtherInputsImport::Told, output_, &PlanOutput::TellInputsTaken);
  RegisterPlanWindow(*this);
  for (QLineEdit* field : inputs_) {
    if (field != nullptr) {
      connect(field, &QLineEdit::textChanged, calculation, &SheetCalculation::InputChanged);
      // What the plan shows elsewhere (its column in 「計画の比較」) follows
      // every keystroke, after the results have gone stale.
      connect(field, &QLineEdit::textChanged, output_, &PlanOutput::PlanChanged);
    }
  }
  CreateMenuBar();
  // The status bar below the sheet has its own place, never over the sheet:
  // it says what the last 「計算」 did (and a screen reader reads it out),
  // or that the inputs changed since.
  auto* status_bar = new QStatusBar(this);
  status_bar->setObjectName("StatusBar");
  calculation->ShowStatusIn(*status_bar);
  inputs_import_->ShowStatusIn(*status_bar);
  layout->addWidget(status_bar);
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

// Once the first frame is on the screen, what it did not need: the window's
// icon, which the frame does not paint (decoding it costs about a twentieth
// of the start). The desktop's icon theme, where the package installs the
// icon in every size, else the built-in icon, read as PNG straight away (no
// probing of image format plugins).
void Form1::AfterFirstFrame() {
  const QIcon built_in(QPixmap::fromImage(QImage(":/icons/apartment-plan.png", "PNG")));
  setWindowIcon(QIcon::fromTheme(project::kApplicationId, built_in));
}

// The menu bar above the sheet; the sheet keeps its place in the client
// area below it.
void Form1::CreateMenuBar() {
  auto* quit = new QAction(ToQString(plan::kQuitCommand), this);
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  addAction(quit);
  // Every plan window closes, each asking about its plan in turn.
  connect(quit, &QAction::triggered, this, [] { CloseAllPlanWindows(); });
  auto* new_window = new QAction(ToQString(plan::kNewWindowCommand), this);
  new_window->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
  addAction(new_window);
  connect(new_window, &QAction::triggered, this, [this] { OpenPlanWindowBeside(*this); });
  auto* help = new QAction(ToQString(plan::kHelpCommand), this);
  help->setShortcut(QKeySequence::HelpContents);
  addAction(help);
  connect(help, &QAction::triggered, this, [this] {
    // Asked for from a window beside the plan, the caret stays there.
    if (isActiveWindow()) messages_.KeepCaretForDialog();
    OfferWindowCommands(ShowHelp(*this), window_commands_);
  });
  auto* about = new QAction(ToQString(plan::kAboutCommand), this);
  connect(about, &QAction::triggered, this, [this] {
    messages_.KeepCaretForDialog();
    ShowAbout(*this);
  });
  // The windows beside the plan draw in the sheet's chosen colours too.
  QAction* readable = FollowColourScheme();
  connect(readable, &QAction::toggled, output_, &PlanOutput::SetReadableColours);
  output_->SetReadableColours(readable->isChecked());
  const PlanMenuCommands commands = {document_->NewAction(),
                                     new_window,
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
                                     inputs_import_->Action(),
                                     output_->ShowIndicatorsAction(),
                                     output_->ShowProjectionAction(),
                                     output_->ShowEstateAction(),
                                     output_->ShowComparisonAction(),
                                     readable,
                                     help,
                                     about};
  layout()->setMenuBar(MakePlanMenuBar(*this, commands));
  window_commands_ = {help, commands.show_indicators, commands.show_projection,
                      commands.show_estate, commands.show_comparison};
  output_->OfferInWindowsBeside(window_commands_);
}

QAction* Form1::FollowColourScheme() {
  return (new SheetColours(*this, *layout_area_))->ReadableAction();
}

Form1::~Form1() { UnregisterPlanWindow(*this); }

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
      if (type == QEvent::Drop)
        document_->OpenAsked(ToFileSystemPath(path), PlanDocument::OpenIn::kThisWindow);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Form1::closeEvent(QCloseEvent* event) {
  if (document_->MayDiscard()) {
    event->accept();
    // A closed window's plan is no longer one of the program's plans: not
    // compared, and no other window's title is numbered after it.
    UnregisterPlanWindow(*this);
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
  document_->OpenAsked(ToFileSystemPath(path), PlanDocument::OpenIn::kThisWindow);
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
