/*
 * Finds a window's controls by object name, drives the window as a user would, and reads back what
 * it shows on screen or prints to a PDF. A modal dialog holds its caller until it closes, so the
 * helpers that answer one only start a 10 ms timer and return; they must be called before the
 * action that opens the dialog, and the pointers given to them must stay valid until it has
 * closed. The timer's callback then runs inside the dialog's own event loop. Checks on colours
 * work on grabbed images, and checks on print go through pdfinfo and pdftotext.
 */
#include "window_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QtTest>
#include <algorithm>
#include <limits>
#include <memory>

#include "ui/widgets/box_label.h"
#include "ui/widgets/calculate_button.h"
#include "ui/widgets/form_layout.h"
#include "worked_example.h"

namespace ui::testing {
namespace {

// Looks through all descendants for one that matches both the name and the type. A miss ends the
// test program through qFatal, so callers use the result without a null check.
template <typename Control>
Control* Named(const QWidget& window, const QString& name) {
  auto* control = window.findChild<Control*>(name);
  if (control == nullptr) qFatal("no control named %s", qPrintable(name));
  return control;
}

}  // namespace

// The index goes into the name with its brackets: index 2 looks up "Text1(2)".
QLineEdit* Text1(const QWidget& window, int index) {
  return Named<QLineEdit>(window, QString("Text1(%1)").arg(index));
}
BoxLabel* Lbl(const QWidget& window, int index) {
  return Named<BoxLabel>(window, QString("Lbl(%1)").arg(index));
}
QLabel* Label1(const QWidget& window, int index) {
  return Named<QLabel>(window, QString("Label1(%1)").arg(index));
}
QLabel* Label2(const QWidget& window, int index) {
  return Named<QLabel>(window, QString("Label2(%1)").arg(index));
}
QLabel* Label3(const QWidget& window) { return Named<QLabel>(window, "Label3"); }
QLabel* Label4(const QWidget& window) { return Named<QLabel>(window, "Label4"); }
QLabel* Label5(const QWidget& window) { return Named<QLabel>(window, "Label5"); }
// Unlike the indexed controls, the number follows without brackets: 3 looks up "Line3".
QFrame* Line(const QWidget& window, int number) {
  return Named<QFrame>(window, QString("Line%1").arg(number));
}
CalculateButton* Comd(const QWidget& window) { return Named<CalculateButton>(window, "Comd"); }
QWidget* LayoutArea(const QWidget& window) { return Named<QWidget>(window, "LaidOutArea"); }

namespace {

// Waits for the next message box, records what it says, then presses the
// button that press picks.
void OnNextMessageBox(ShownMessage* shown, std::function<void()> before_close,
                      std::function<QAbstractButton*(QMessageBox&)> press) {
  // Has no parent and outlives this call, since the box opens later; the callback deletes it once
  // a box has been answered.
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, shown, before_close, press] {
    // Null both when nothing modal is open and when the modal widget is some other kind of dialog;
    // either way the next tick looks again.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    bool plain = true;
    // Takes in every label inside the box, so a single one left on automatic or rich text makes
    // the result false.
    for (QLabel* label : box->findChildren<QLabel*>()) {
      plain = plain && label->textFormat() == Qt::PlainText;
    }
    *shown = {box->windowTitle(), box->text(), box->informativeText(), plain};
    if (before_close) before_close();
    // Stopped before the click, so that this timer cannot go on to answer a second box that the
    // click leads to.
    poll->stop();
    poll->deleteLater();
    press(*box)->click();
  });
  poll->start();
}

}  // namespace

// The box must have an Ok button: QMessageBox::button gives null for one it lacks, and the result
// is clicked unchecked.
void CloseNextMessageBox(ShownMessage* shown, std::function<void()> before_close) {
  OnNextMessageBox(shown, std::move(before_close),
                   [](QMessageBox& box) { return box.button(QMessageBox::Ok); });
}

// Tries each button's caption as it stands, then without its access key. Only the bracketed key is
// cut out, so 「名前を付けて保存(&A)…」 is found by 「名前を付けて保存…」, with the ellipsis kept.
QAbstractButton* ButtonCaptioned(const QMessageBox& box, const QString& answer) {
  for (QAbstractButton* button : box.buttons()) {
    const QString caption = button->text();
    if (caption == answer) return button;
    // 「保存(&S)」, 「名前を付けて保存(&A)…」: the access key in brackets
    // after the caption, before its ellipsis.
    if (QString(caption).remove(QRegularExpression("\\(&.\\)")) == answer) return button;
  }
  return nullptr;
}

void AnswerNextQuestion(ShownMessage* shown, const QString& answer) {
  OnNextMessageBox(shown, {}, [answer](QMessageBox& box) -> QAbstractButton* {
    QAbstractButton* button = ButtonCaptioned(box, answer);
    // With no such caption the escape button is pressed, so that the box still closes; the wrong
    // answer then shows in what the test checks next.
    return button != nullptr ? button : box.escapeButton();
  });
}

// One timer serves all the questions, taking one answer from the front of the list for each new
// box. answers must hold at least one entry, as the first box takes one unconditionally.
void AnswerQuestionsInTurn(QStringList* asked, const QStringList& answers) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  // Held by shared pointers because the callback's own captures are const, while both values must
  // change from one tick to the next.
  auto remaining = std::make_shared<QStringList>(answers);
  // A QPointer turns null when its box is destroyed, so a later box made at the same address is
  // not taken for the one already answered.
  auto answered = std::make_shared<QPointer<QMessageBox>>();
  QObject::connect(poll, &QTimer::timeout, [poll, asked, remaining, answered] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A box already answered may still be closing.
    if (box == nullptr || box == *answered) return;
    *answered = box;
    asked->append(box->text());
    const QString answer = remaining->takeFirst();
    // The last answer is taken, so the timer must end here: another tick with a new box would take
    // from an empty list.
    if (remaining->isEmpty()) {
      poll->stop();
      poll->deleteLater();
    }
    // An answer that matches no caption has still used up its turn; the box is rejected and the
    // next question gets the next answer.
    if (QAbstractButton* button = ButtonCaptioned(*box, answer)) return button->click();
    box->reject();
  });
  poll->start();
}

// Checks inside the callback return from the callback alone, not from the test, so the caller has
// to check *ran afterwards. kind is held by reference and must outlive the wait, as a class's
// staticMetaObject does.
void WhenModalOpens(const QMetaObject& kind, std::function<void(QDialog&)> body, bool* ran) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  // The ten seconds count from this call, not from the opening of the dialog.
  QObject::connect(poll, &QTimer::timeout,
                   [poll, &kind, body, ran, deadline = QDeadlineTimer(10000)] {
                     QWidget* modal = QApplication::activeModalWidget();
                     // Subclasses of kind are accepted too; a modal widget of another kind counts
                     // as none and the wait goes on.
                     auto* dialog = modal != nullptr && modal->metaObject()->inherits(&kind)
                                        ? qobject_cast<QDialog*>(modal)
                                        : nullptr;
                     if (dialog == nullptr && !deadline.hasExpired()) return;
                     // Stopped before the waits below, which run the event loop and must not find
                     // this timer still ticking.
                     poll->stop();
                     poll->deleteLater();
                     QVERIFY(dialog != nullptr);
                     // The body may close or even destroy the dialog, and the guard below must
                     // then see null rather than a dangling pointer.
                     QPointer<QDialog> open(dialog);
                     // Set up before the first check that can return early, so that the dialog is
                     // closed on every way out, a failed check included.
                     const auto close_left = qScopeGuard([open] {
                       if (open != nullptr && open->isVisible()) open->reject();
                     });
                     QVERIFY(QTest::qWaitForWindowActive(dialog));
                     // The focus can arrive later than the activation, and keys sent before it
                     // would go to no field of the dialog.
                     QTRY_VERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
                     body(*dialog);
                     *ran = true;
                   });
  poll->start();
}

void ChooseFile(QFileDialog& dialog, const QString& path) {
  dialog.selectFile(path);
  // Only Qt's own file dialog has this child; without it the selection made above stands alone.
  if (auto* name = dialog.findChild<QLineEdit*>("fileNameEdit")) name->setText(path);
  // accept is protected in QFileDialog but public in QDialog. The call is virtual, so the file
  // dialog's own version still runs.
  static_cast<QDialog&>(dialog).accept();
}

bool ShowAndActivate(Form1& window) {
  // The whole sheet in view, as on a screen with room for it: the window
  // keeps within the screen it opens on, and the offscreen platform's
  // screen is smaller than the sheet.
  window.layout()->activate();
  // The layout has been activated above so that these sizes are settled. The window grows by what
  // the viewport lacks: an 800×600 window with a 780×560 viewport and a 1000×900 area becomes
  // 1020×940, its 20×40 of surroundings kept.
  const auto* scroll = window.findChild<QScrollArea*>();
  window.resize(window.size() + LayoutArea(window)->size() - scroll->viewport()->size());
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

// setText replaces what a field held and emits textChanged but not textEdited; Retype is the one
// that edits by keystrokes.
void TypeWorkedExample(Form1& window) {
  for (const auto& [field, text] : plan::testing::kWorkedExampleInputs) {
    Text1(window, field)
        ->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }
}

bool TakePlanStep(Form1& window, const QString& step, ShownMessage* shown) {
  if (step == "type") {
    TypeWorkedExample(window);
  } else if (step == "change") {
    Text1(window, 2)->setText("600");
  } else if (step == "break") {
    Text1(window, 27)->setText("abc");
    // Only sets the closer waiting: the box is expected at a later "calculate" step, so shown must
    // stay valid until then.
    CloseNextMessageBox(shown);
  } else if (step == "calculate") {
    QTest::mouseClick(Comd(window), Qt::LeftButton);
  } else {
    return false;
  }
  return true;
}

QString ToolTipAsShown() { return ToolTipAsShown(QToolTip::text()); }

QString ToolTipAsShown(const QString& tooltip) {
  // Plain text is returned untouched, since reading it as HTML would fold its line breaks and runs
  // of blanks.
  if (!Qt::mightBeRichText(tooltip)) return tooltip;
  QTextDocument document;
  document.setHtml(tooltip);
  return document.toPlainText();
}

QString WorkedExampleResult(int index) {
  // A string_view need not end in a null character, so its length is passed on with it.
  const std::string_view text = plan::testing::WorkedExampleResult(index);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect ShownPart(const Form1& window) {
  auto* scroll = window.findChild<QScrollArea*>();
  QWidget* area = LayoutArea(window);
  // The viewport's corner in the area's coordinates is the scroll offset: with the area scrolled
  // down by 120, the rectangle starts at y = 120.
  return QRect(area->mapFrom(scroll->viewport(), QPoint(0, 0)), scroll->viewport()->size());
}

QRect ShownPart(const QScrollArea& scroll, const QWidget& widget) {
  // May lie partly or wholly outside the viewport before the cut. A widget at y = 90, 30 high, in
  // a viewport 100 high leaves a strip 10 high; one scrolled out of view leaves an empty
  // rectangle.
  const QRect place(widget.mapTo(scroll.viewport(), QPoint(0, 0)), widget.size());
  return place.intersected(scroll.viewport()->rect());
}

QColor RenderedColour(QWidget* widget, QPoint at) {
  return widget->grab().toImage().pixelColor(at);
}

QString ToolOutput(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // A program that cannot be started ends the wait with false as well, so it takes the same path
  // as a timeout after 60 seconds or a non-zero exit code.
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    qWarning() << program << arguments << process.readAllStandardError();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

std::vector<PrintedPage> PrintedPages(const QString& pdf) {
  static const QRegularExpression count("Pages:\\s+(\\d+)\\n");
  // When pdfinfo fails there is no match, the capture is empty and the count is 0, so the caller
  // gets an empty list.
  const int pages = count.match(ToolOutput("pdfinfo", {pdf})).captured(1).toInt();
  // Captures only the top and bottom of each word's box: 100.5 and 108.5 give a height of 8.
  static const QRegularExpression word(
      "<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" "
      "xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">");
  std::vector<PrintedPage> read;
  for (int page = 1; page <= pages; ++page) {
    const QStringList range = {"-f", QString::number(page), "-l", QString::number(page)};
    PrintedPage printed;
    // Starts at the largest value so that the first word replaces it; a page without words keeps
    // it and passes any lower limit.
    printed.smallest_text = std::numeric_limits<qreal>::max();
    for (const QRegularExpressionMatch& m : word.globalMatch(
             ToolOutput("pdftotext", QStringList{"-bbox"} + range + QStringList{pdf, "-"})))
      printed.smallest_text =
          std::min(printed.smallest_text, m.captured(2).toDouble() - m.captured(1).toDouble());
    printed.text = ToolOutput("pdftotext", QStringList{"-layout"} + range + QStringList{pdf, "-"});
    const QStringList lines = printed.text.split('\n', Qt::SkipEmptyParts);
    // Goes up from the bottom, past blank lines and the form feed with which pdftotext ends a
    // page. A page without text keeps an empty last line.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
      if (line->trimmed().isEmpty() || line->trimmed() == "\f") continue;
      printed.last_line = line->trimmed();
      break;
    }
    read.push_back(printed);
  }
  return read;
}

// A single blank stays within a cell: "Total   1 200  5" gives "Total", "1 200" and "5". Being a
// set, the result tells whether a text is there, not how often.
QSet<QString> LaidOutCells(const QString& page_text) {
  QSet<QString> cells;
  static const QRegularExpression apart("\\s{2,}");
  for (const QString& line : page_text.split('\n'))
    for (const QString& cell : line.trimmed().split(apart, Qt::SkipEmptyParts)) cells << cell;
  return cells;
}

bool NumberedInReadableType(const QString& pdf) {
  const std::vector<PrintedPage> pages = PrintedPages(pdf);
  const int count = static_cast<int>(pages.size());
  // A PDF without pages, which is also what a failed tool gives, does not pass. The loop goes on
  // after a failing page so that each one gets its warning.
  bool right = count > 0;
  for (int i = 0; i < count; ++i) {
    const PrintedPage& page = pages[static_cast<std::size_t>(i)];
    // pdftotext reads the blanks around the slash as none.
    const QString number = QString("%1/%2").arg(i + 1).arg(count);
    if (!QString(page.last_line).remove(' ').endsWith(number)) {
      qWarning() << "page" << i + 1 << "ends" << page.last_line;
      right = false;
    }
    // Less a rounding of the PDF's numbers.
    if (i > 0 && page.smallest_text < 8 - 0.01) {
      qWarning() << "page" << i + 1 << "has text of" << page.smallest_text << "pt";
      right = false;
    }
  }
  return right;
}

double Contrast(const QColor& a, const QColor& b) { return ContrastRatio(a, b); }

double RenderedTextContrast(QWidget* field) {
  return RenderedTextContrast(field, {4, field->height() / 2}, 3);
}

QColor InkOn(const QImage& image, const QRect& area, const QColor& background) {
  QColor ink = background;
  // Equal colours have a ratio of 1, so an area of nothing but background returns the background
  // itself.
  double most = 1.0;
  // Cut to the image so that no pixel outside it is read; with no overlap the loops do not run.
  const QRect within = area.intersected(image.rect());
  for (int y = within.top(); y <= within.bottom(); ++y) {
    for (int x = within.left(); x <= within.right(); ++x) {
      const double contrast = Contrast(background, image.pixelColor(x, y));
      if (contrast > most) {
        most = contrast;
        ink = image.pixelColor(x, y);
      }
    }
  }
  return ink;
}

// Grabs the field once and takes background and ink from that same image. A result of 1 means that
// nothing inside the margin differs from the background.
double RenderedTextContrast(QWidget* field, QPoint background_at, int margin) {
  const QImage image = field->grab().toImage();
  const QColor background = image.pixelColor(background_at);
  const QRect inside = image.rect().adjusted(margin, margin, -margin, -margin);
  return Contrast(background, InkOn(image, inside, background));
}

namespace {

// Filled by position in the palettes below, so the order of the fields matters.
struct PaletteColours {
  QColor window;
  QColor text;
  QColor base;
  QColor highlight;
  QColor highlighted_text;
};

// A desktop palette whose buttons are of the window's colours.
QPalette DesktopPalette(const PaletteColours& colours) {
  // setColor without a colour group sets the active, inactive and disabled groups alike, so
  // disabled controls get these colours too. Roles not set here keep the application's defaults.
  QPalette palette;
  palette.setColor(QPalette::Window, colours.window);
  palette.setColor(QPalette::WindowText, colours.text);
  palette.setColor(QPalette::Base, colours.base);
  palette.setColor(QPalette::Text, colours.text);
  palette.setColor(QPalette::Button, colours.window);
  palette.setColor(QPalette::ButtonText, colours.text);
  palette.setColor(QPalette::Highlight, colours.highlight);
  palette.setColor(QPalette::HighlightedText, colours.highlighted_text);
  return palette;
}

}  // namespace

QPalette DarkPalette() {
  return DesktopPalette(
      {QColor(53, 53, 53), Qt::white, QColor(42, 42, 42), QColor(42, 130, 218), Qt::black});
}

// As the desktops' high-contrast themes have them: the inverse one with a
// cyan highlight, the light one with a purple one.
QPalette HighContrastPalette(bool dark) {
  if (dark)
    return DesktopPalette({Qt::black, Qt::white, Qt::black, QColor(26, 235, 255), Qt::black});
  return DesktopPalette({Qt::white, Qt::black, Qt::white, QColor(55, 0, 110), Qt::white});
}

// The field passes through every state in between: retyping as "600" gives an empty text, then
// "6", "60" and "600".
void Retype(QLineEdit& field, const QString& text) {
  field.setFocus();
  field.selectAll();
  QTest::keyClick(&field, Qt::Key_Backspace);
  QTest::keyClicks(&field, text);
}

// Needs a focused widget to send the keys to. The same window object is asked again after closing,
// so closing must not delete it and reopen must show it again rather than build another.
bool ClosesByKeys(QWidget& window, const QKeySequence& keys, const std::function<void()>& reopen) {
  QTest::keySequence(QApplication::focusWidget(), keys);
  if (!QTest::qWaitFor([&] { return !window.isVisible(); })) return false;
  reopen();
  return QTest::qWaitFor([&] { return window.isVisible(); });
}

// The name "Projection" leads to "ProjectionStatus", "ProjectionTable" and "ProjectionNote"; a
// missing one gives false instead of ending the program as Named does. The window must be on
// screen, because isVisible is false for children of a hidden one.
bool SaysOnlyWhy(const QWidget& window, const QString& name, const QString& table_description) {
  const auto* status = window.findChild<QLabel*>(name + "Status");
  const auto* table = window.findChild<QTableView*>(name + "Table");
  const auto* note = window.findChild<QLabel*>(name + "Note");
  if (status == nullptr || table == nullptr || note == nullptr) return false;
  return status->isVisible() && !status->text().isEmpty() && table->model()->rowCount() == 0 &&
         table->accessibleDescription() == table_description && !note->isVisible();
}

bool KeepSettingsIn(const QTemporaryDir& folder) {
  // Comes before the folder check, so that standard locations lead away from the user's own even
  // when this returns false.
  QStandardPaths::setTestModeEnabled(true);
  if (!folder.isValid()) return false;
  // Holds only for QSettings objects created afterwards, so this has to run before the first of
  // them.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
  return true;
}

}  // namespace ui::testing
