#pragma once

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QSet>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/main_window/form1.h"
#include "ui/widgets/box_label.h"

class QFileDialog;
class QFrame;
class QScrollArea;

namespace ui {
class CalculateButton;
}  // namespace ui

namespace ui::testing {

// The window's controls, found by their references as object names.
QLineEdit* Text1(const QWidget& window, int index);
BoxLabel* Lbl(const QWidget& window, int index);
QLabel* Label1(const QWidget& window, int index);
QLabel* Label2(const QWidget& window, int index);
QLabel* Label3(const QWidget& window);
QLabel* Label4(const QWidget& window);
QLabel* Label5(const QWidget& window);
QFrame* Line(const QWidget& window, int number);
CalculateButton* Comd(const QWidget& window);
QWidget* LayoutArea(const QWidget& window);

// What a message box said before the test closed it.
struct ShownMessage {
  QString title;
  QString text;
  QString informative_text;
  bool plain_text_only = false;  // every label of the box shows plain text
};

// Closes the next message box that opens, recording what it said; runs
// before_close first, while the box is still open.
void CloseNextMessageBox(ShownMessage* shown, std::function<void()> before_close = {});

// Runs body on the next modal dialog of the kind that opens, once the
// focus is in it (waited for up to ten seconds), from the event loop that
// shows it; a dialog the body leaves open is closed after it, so that a
// failed check never leaves the test waiting on a modal dialog. Sets *ran
// when the body has run to its end.
void WhenModalOpens(const QMetaObject& kind, std::function<void(QDialog&)> body, bool* ran);
template <typename Dialog>
void WhenOpen(std::function<void(Dialog&)> body, bool* ran) {
  WhenModalOpens(
      Dialog::staticMetaObject, [body](QDialog& dialog) { body(static_cast<Dialog&>(dialog)); },
      ran);
}

// The button of a message box whose caption is answer, with or without its
// access key (「保存」 finds 「保存(&S)」); null when there is none.
QAbstractButton* ButtonCaptioned(const QMessageBox& box, const QString& answer);

// Answers the next question that opens with the button of this caption,
// recording what it asked.
void AnswerNextQuestion(ShownMessage* shown, const QString& answer);

// Answers the next questions as they open, one after the other, each by the
// button of its answer, recording what each asked.
void AnswerQuestionsInTurn(QStringList* asked, const QStringList& answers);

// Picks path in a file dialog and accepts it, as its own button does. The
// name is typed into the dialog's name field as well: selectFile leaves
// that field as it was while it has the caret, which it may have by then,
// and the dialog would take the name it first offered.
void ChooseFile(QFileDialog& dialog, const QString& path);

// Shows the window, makes it the active window and waits for both.
bool ShowAndActivate(Form1& window);

// Types the worked example into the input fields.
void TypeWorkedExample(Form1& window);

// One step of what is done to the plan in a test's table of cases: "type"
// types the worked example, "change" changes an input, "break" makes one
// unreadable (the message of the next calculation closed into shown),
// "calculate" clicks 「計算」. False for any other step, left to the caller.
bool TakePlanStep(Form1& window, const QString& step, ShownMessage* shown);

// The text of Lbl(index) in the worked example's plan.
QString WorkedExampleResult(int index);

// The part of the laid-out area that the window's viewport shows now, in
// the area's coordinates (those of the controls' geometry).
QRect ShownPart(const Form1& window);
// The part of a widget inside a scroll area that shows now, in the
// viewport's coordinates.
QRect ShownPart(const QScrollArea& scroll, const QWidget& widget);

// The tooltip shown now, as the user reads it: rendered from its rich text,
// so that any markup it took from a text would show here.
QString ToolTipAsShown();
// A tooltip's text as the user reads it once shown.
QString ToolTipAsShown(const QString& tooltip);

// What a program (pdftotext, pdfinfo) writes on its standard output, as
// UTF-8; empty, with a warning of what it said, when it failed.
QString ToolOutput(const QString& program, const QStringList& arguments);

// A printed document read back page by page, as pdftotext reads it: of
// each page its smallest text (the least height of a word's box, in
// points: a word set in 8 pt measures 8) and its last line, the footer.
struct PrintedPage {
  qreal smallest_text = 0;
  QString last_line;
  QString text;  // laid out as on the page
};
std::vector<PrintedPage> PrintedPages(const QString& pdf);

// The cells of a page of a table as pdftotext lays them out: the parts of
// its lines two blanks or more apart.
QSet<QString> LaidOutCells(const QString& page_text);

// Whether each page of the PDF ends with its number of all, 「2 / 5」, and
// every page after the first has no text under 8 pt; says which does not.
bool NumberedInReadableType(const QString& pdf);

// WCAG's contrast ratio of two colours, 1 to 21.
double Contrast(const QColor& a, const QColor& b);

// The colour of one pixel of the widget as it paints itself.
QColor RenderedColour(QWidget* widget, QPoint at);

// The pixel of the area of a drawn image that stands out most from the
// background: a glyph's darkest (or lightest) ink.
QColor InkOn(const QImage& image, const QRect& area, const QColor& background);

// The contrast between a field's background (a point inside its border, left
// of its right-aligned text) and the glyph pixel that stands out most; the
// pixels looked at are `margin` inside the edges.
double RenderedTextContrast(QWidget* field);
double RenderedTextContrast(QWidget* field, QPoint background_at, int margin);

// A dark desktop palette in soft greys, as dark themes have.
QPalette DarkPalette();
// A high-contrast desktop palette: white on black, or black on white.
QPalette HighContrastPalette(bool dark);

// Types over a field's text a key at a time, as a user retypes a figure:
// each keystroke is an edit of its own.
void Retype(QLineEdit& field, const QString& text);

// Whether a window beside the plan closes by the keys, pressed where the
// caret is, and opens again by reopen.
bool ClosesByKeys(QWidget& window, const QKeySequence& keys, const std::function<void()>& reopen);

// Whether a window beside the plan that has no figures yet says only why
// its calculation stopped: the reason in its status line, its table empty
// and read without a word of grey figures, no note under them. name: the
// window's object name without "Window" ("Projection").
bool SaysOnlyWhy(const QWidget& window, const QString& name, const QString& table_description);

// The program's settings and the file dialog's history in the test's own
// folder, never the user's: test mode alone puts them in one folder for
// every run, and runs side by side must not share a list of recent files.
// False when the folder could not be made.
bool KeepSettingsIn(const QTemporaryDir& folder);

}  // namespace ui::testing
