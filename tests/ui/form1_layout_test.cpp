// Every control of the main window at its place, with its caption, font,
// border and colours, as the layout of the plan sheet gives them in twips.

#include <QFontInfo>
#include <QtTest>

#include "ui/main_window/form1.h"
#include "ui/widgets/calculate_button.h"
#include "window_test_support.h"

namespace ui {
namespace {

// Compares a freshly opened, never calculated Form1 with a hand-written table of positions,
// captions, fonts and colours. ExpectedControls() builds that table, control_data() turns it into
// one test row per entry, and control() rebuilds the same table, picks its entry by index and
// finds the real widget through ControlOf(). One window is made in initTestCase() and shared by
// the tests, which read it without typing or clicking, so their order does not matter. Separate
// tests cover the separator lines, the result and input colours, the title and icon, and the
// absence of surplus controls.
enum class Array { Text1, Lbl, Label1, Label2, Label3, Label4, Label5, Comd };
// WindowDefault marks a control expected at 9 points; its family is checked as the PGothic one,
// since control() tells only Gothic apart.
enum class Font { PGothic, Gothic, WindowDefault };

// Maps a table entry to the live widget. The index counts only for Text1, Lbl, Label1 and Label2;
// the other four exist once and ignore it, which is why their entries can carry -1.
QWidget* ControlOf(const Form1& window, Array array, int index) {
  switch (array) {
    case Array::Text1:
      return testing::Text1(window, index);
    case Array::Lbl:
      return testing::Lbl(window, index);
    case Array::Label1:
      return testing::Label1(window, index);
    case Array::Label2:
      return testing::Label2(window, index);
    case Array::Label3:
      return testing::Label3(window);
    case Array::Label4:
      return testing::Label4(window);
    case Array::Label5:
      return testing::Label5(window);
    case Array::Comd:
      return testing::Comd(window);
  }
  // Reached only by a value outside the enumeration; control() tests for null before it touches
  // the widget.
  return nullptr;
}

// One expected control. An index of -1 means a single control rather than a member of an array,
// and Name() then leaves out the parentheses.
struct Control {
  Array array;
  int index;
  // Kept as multiples of 15, because the tests divide by 15 in integers to get pixels and a
  // remainder would be dropped silently: 4455 becomes 297.
  int left, top, width, height;  // twips
  // UTF-8 text. Compared for labels and the button only; an input field is checked for being empty
  // whatever stands here.
  const char* caption;
  Font font;
  // Compared with the font's requested size. The 0 given for Label5 is never compared, as
  // control() returns before the font checks for it.
  double points;
  bool bold;
};

// The usual control height, 25 pixels.
constexpr int H = 375;
constexpr double kFieldPoints = 11.25;

// Lists the single controls first, then generates the regular table rows. The order has to be the
// same on each call, because control_data() hands over just a position in this vector and
// control() looks it up in a newly built one.
std::vector<Control> ExpectedControls() {
  // An empty caption on a Lbl entry is a real expectation: the result fields show nothing until a
  // calculation has run.
  std::vector<Control> controls = {
      // Title and legend
      {Array::Label1, 0, 5400, 120, 4455, H, "ぬぴろアパート収支計画表", Font::PGothic, 11.25,
       true},
      {Array::Label5, -1, 300, 180, 1620, 330, "", Font::PGothic, 0, false},
      {Array::Label3, -1, 1920, 240, 2895, 255, "ピンクの処は必ず入力してください",
       Font::WindowDefault, 9, false},
      // Building cost block
      {Array::Label1, 11, 240, 840, 1935, H, "基本データ", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 10, 240, 1320, 1935, H, "建築費", Font::PGothic, kFieldPoints, false},
      {Array::Text1, 1, 2280, 1320, 2055, H, "", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 9, 240, 1800, 1935, H, "付帯工事", Font::PGothic, kFieldPoints, false},
      {Array::Text1, 2, 2280, 1800, 2055, H, "", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 8, 240, 2280, 1935, H, "諸経費", Font::PGothic, kFieldPoints, false},
      {Array::Text1, 3, 2280, 2280, 2055, H, "", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 2, 240, 2880, 1935, H, "建築費総費用合計", Font::PGothic, kFieldPoints,
       false},
      {Array::Lbl, 1, 2280, 2880, 2055, H, "", Font::PGothic, kFieldPoints, false},
      // Unit rent block
      {Array::Label1, 26, 4800, 840, 1695, H, "1室家賃設定", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 25, 4800, 1320, 1695, H, "家 　賃", Font::PGothic, kFieldPoints, false},
      {Array::Text1, 5, 6600, 1320, 1695, H, "", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 24, 4800, 1800, 1695, H, "共益費", Font::PGothic, kFieldPoints, false},
      {Array::Text1, 6, 6600, 1800, 1695, H, "", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 22, 4800, 2280, 1695, H, "駐車場", Font::PGothic, kFieldPoints, false},
      {Array::Text1, 7, 6600, 2280, 1695, H, "", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 17, 4800, 2880, 1695, H, "世帯数", Font::PGothic, kFieldPoints, false},
      {Array::Text1, 8, 6600, 2880, 1695, H, "", Font::PGothic, kFieldPoints, false},
      // Income block
      {Array::Label1, 7, 10680, 840, 2055, H, "月額収入", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 12, 12960, 840, 2055, H, "年間収入", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 6, 8640, 1320, 1935, H, "家賃収入", Font::PGothic, kFieldPoints, false},
      {Array::Lbl, 2, 10680, 1320, 2055, H, "", Font::PGothic, kFieldPoints, false},
      {Array::Lbl, 6, 12960, 1320, 2055, H, "", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 5, 8640, 1800, 1935, H, "共益費", Font::PGothic, kFieldPoints, false},
      {Array::Lbl, 3, 10680, 1800, 2055, H, "", Font::PGothic, kFieldPoints, false},
      {Array::Lbl, 7, 12960, 1800, 2055, H, "", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 4, 8640, 2280, 1935, H, "駐車場", Font::PGothic, kFieldPoints, false},
      {Array::Lbl, 4, 10680, 2280, 2055, H, "", Font::PGothic, kFieldPoints, false},
      {Array::Lbl, 8, 12960, 2280, 2055, H, "", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 3, 8640, 2880, 1935, H, "収入合計②", Font::PGothic, kFieldPoints, false},
      {Array::Lbl, 5, 10680, 2880, 2055, H, "", Font::PGothic, kFieldPoints, false},
      {Array::Lbl, 9, 12960, 2880, 2055, H, "", Font::PGothic, kFieldPoints, false},
      // Fixed-asset tax and management block
      {Array::Label1, 31, 240, 3480, 1935, H, "固定資産税", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 44, 240, 3960, 1935, H, "土地（時価）", Font::PGothic, kFieldPoints, false},
      {Array::Label2, 3, 240, 4440, 615, H, "坪", Font::PGothic, 9.75, false},
      {Array::Text1, 17, 960, 4440, 1215, H, "", Font::PGothic, kFieldPoints, false},
      {Array::Label2, 2, 240, 4920, 615, H, "坪単価", Font::PGothic, 8.25, false},
      {Array::Text1, 18, 960, 4920, 1215, H, "", Font::PGothic, kFieldPoints, false},
      {Array::Lbl, 10, 240, 5520, 1935, H, "", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 43, 2280, 3960, 1935, H, "建物（６０％）", Font::PGothic, kFieldPoints,
       false},
      {Array::Lbl, 11, 2280, 4440, 1935, H, "", Font::PGothic, kFieldPoints, false},
      {Array::Label4, -1, 2325, 4935, 1770, 300, "３年間１/２", Font::Gothic, 11.25, false},
      {Array::Lbl, 12, 2280, 5520, 1935, H, "", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 45, 4560, 3960, 1935, H, "管理費（修繕費）", Font::PGothic, 9.75, false},
      {Array::Label2, 0, 4560, 4440, 615, H, "家賃", Font::WindowDefault, 9, false},
      {Array::Lbl, 13, 5280, 4440, 1215, H, "", Font::PGothic, kFieldPoints, false},
      {Array::Label2, 1, 4560, 4920, 615, H, "％", Font::PGothic, 9.75, false},
      {Array::Text1, 23, 5280, 4920, 1215, H, "", Font::PGothic, kFieldPoints, false},
      {Array::Lbl, 14, 4560, 5520, 1935, H, "", Font::PGothic, kFieldPoints, false},
      // Loan block
      {Array::Label1, 1, 6720, 3960, 1815, H, "借入金", Font::PGothic, kFieldPoints, false},
      {Array::Text1, 25, 8640, 3960, 1935, H, "", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 13, 6720, 4440, 1815, H, "金利（元利均等）", Font::PGothic, kFieldPoints,
       false},
      {Array::Text1, 26, 8640, 4440, 1935, H, "", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 15, 6720, 4920, 1815, H, "返済期間", Font::PGothic, kFieldPoints, false},
      {Array::Text1, 27, 8640, 4920, 1935, H, "", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 14, 6720, 5520, 1815, H, "月返済額①", Font::PGothic, kFieldPoints, false},
      {Array::Lbl, 15, 8640, 5520, 1935, H, "", Font::PGothic, kFieldPoints, false},
      // Balance block
      {Array::Label1, 21, 10920, 3480, 1935, H, "収支計画", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 20, 10920, 3960, 1935, H, "月額収入額②", Font::PGothic, kFieldPoints, false},
      {Array::Lbl, 16, 12960, 3960, 2055, H, "", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 19, 10920, 4440, 1935, H, "月額返済額①", Font::PGothic, kFieldPoints, false},
      {Array::Lbl, 17, 12960, 4440, 2055, H, "", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 18, 10920, 4920, 1935, H, "月間収支合計", Font::PGothic, kFieldPoints, false},
      {Array::Lbl, 18, 12960, 4920, 2055, H, "", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 46, 10920, 5520, 1935, H, "年間収支合計", Font::PGothic, kFieldPoints, false},
      {Array::Lbl, 19, 12960, 5520, 2055, H, "", Font::PGothic, kFieldPoints, false},
      // Repayment plan table: title and headings
      {Array::Label1, 28, 6120, 6360, 2655, H, "ぬぴろ返済計画表", Font::PGothic, kFieldPoints,
       false},
      {Array::Label1, 23, 120, 6840, 975, H, "年数", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 34, 1200, 6840, 1935, H, "年間家賃収入", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 29, 3240, 6840, 1935, H, "年間返済額", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 33, 5280, 6840, 1575, H, "固資税・土地", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 50, 6960, 6840, 1575, H, "固資税・建物", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 27, 8640, 6840, 1575, H, "管理費", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 32, 10440, 6840, 1935, H, "年間実収入", Font::PGothic, kFieldPoints, false},
      {Array::Label1, 30, 12600, 6840, 1935, H, "年間収入金合計", Font::PGothic, kFieldPoints,
       false},
      // Footer
      {Array::Label1, 41, 3720, 10440, 7575, H,
       "入力単位は万円です/礼金・敷金・都市計画税は入力できません", Font::PGothic, kFieldPoints,
       false},
      {Array::Comd, -1, 11835, 10335, 3090, 495, "計算", Font::WindowDefault, 9, false},
  };
  // The table's rows, from the top: their year captions and seven fields.
  const int row_tops[] = {7320, 7800, 8280, 8760, 9240, 9720};
  const char* years[] = {"1年目", "3年目", "5年目", "10年目", "20年目", "30年目"};
  // The Label1 indices run downwards while the rows go down the sheet: index 40 is the first
  // year's caption and 35 the last one's.
  const int year_captions[] = {40, 39, 38, 37, 36, 35};
  // The index in first belongs to the top row. Indices grow down a column, not along a row, so
  // each column takes six in a row: 20 to 25, then 26 to 31, up to 56 to 61.
  const struct {
    int left, width, first;
  } columns[] = {{1200, 1935, 20}, {3240, 1935, 26},  {5280, 1575, 32}, {6960, 1575, 38},
                 {8640, 1575, 44}, {10440, 1935, 50}, {12600, 1935, 56}};
  // The bound 6 must match the lengths of row_tops, years and year_captions, which are read in
  // step.
  for (int r = 0; r < 6; ++r) {
    controls.push_back({Array::Label1, year_captions[r], 120, row_tops[r], 975, H, years[r],
                        Font::PGothic, kFieldPoints, false});
    for (const auto& column : columns) {
      // For the last column and the last row this gives Lbl(56 + 5), that is Lbl(61), at 12600,
      // 9720 twips or 840, 648 pixels.
      controls.push_back({Array::Lbl, column.first + r, column.left, row_tops[r], column.width, H,
                          "", Font::PGothic, kFieldPoints, false});
    }
  }
  return controls;
}

// Builds the test row's label, such as "Lbl(61)" or "Comd", so that a failure names the control.
QString Name(const Control& c) {
  // Indexed by the enumerator's value, so the order must follow Array exactly; a new enumerator
  // needs its name at the same place.
  static const char* const names[] = {"Text1",  "Lbl",    "Label1", "Label2",
                                      "Label3", "Label4", "Label5", "Comd"};
  QString name = names[static_cast<int>(c.array)];
  return c.index < 0 ? name : QString("%1(%2)").arg(name).arg(c.index);
}

// Tells which labels must have a black corner pixel. Label3 and Label4 are the notes without a
// border; Text1 and Comd also give false, but control() asks only about labels.
bool Bordered(Array array) {
  return array == Array::Lbl || array == Array::Label1 || array == Array::Label2 ||
         array == Array::Label5;
}

class Form1Layout : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    window_ = std::make_unique<Form1>();
    // Larger than the layout area, which is 1016 by 734 pixels.
    window_->resize(1200, 900);
    // The colour checks read rendered pixels and the title check needs the native window, so the
    // window has to be on the screen before the first test.
    QVERIFY(testing::ShowAndActivate(*window_));
  }
  void cleanupTestCase() { window_.reset(); }

  void control_data() {
    QTest::addColumn<int>("row");
    const auto controls = ExpectedControls();
    for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
      // The temporary byte array lives until the end of this statement, long enough for newRow()
      // to copy the name.
      QTest::newRow(Name(controls[i]).toUtf8().constData()) << i;
    }
  }

  void control() {
    QFETCH(int, row);
    const Control c = ExpectedControls()[row];
    QWidget* widget = ControlOf(*window_, c.array, c.index);
    QVERIFY(widget != nullptr);
    QVERIFY(testing::LayoutArea(*window_)->isAncestorOf(widget));
    // For Label1(0) this expects 360, 8 with a size of 297 by 25. The geometry is relative to the
    // widget's parent.
    QCOMPARE(widget->geometry(), QRect(c.left / 15, c.top / 15, c.width / 15, c.height / 15));

    // The widget's class decides which checks apply: labels for captions and results, line edits
    // for inputs, and what remains is the button.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      QCOMPARE(label->text(), QString::fromUtf8(c.caption));
      // Results are aligned right like the input fields; the other labels are centred.
      const Qt::Alignment horizontal = c.array == Array::Lbl ? Qt::AlignRight : Qt::AlignHCenter;
      QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, horizontal);
      // A bordered control has a black edge; the notes show the window behind them.
      const QColor corner = testing::RenderedColour(label, {0, 0});
      QCOMPARE(corner,
               Bordered(c.array) ? QColor(Qt::black) : window_->palette().color(QPalette::Window));
    } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
      QCOMPARE(field->text(), QString());
      QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    } else {
      QCOMPARE(testing::Comd(*window_)->text(), QString::fromUtf8(c.caption));
    }

    if (c.array == Array::Label5) return;  // the swatch shows no text
    const QFont font = widget->font();
    // The first family asked for, which is a matter of the request alone and does not show which
    // font is really used.
    const QString first_family = c.font == Font::Gothic ? "ＭＳ ゴシック" : "ＭＳ Ｐゴシック";
    QCOMPARE(font.families().value(0), first_family);
    QCOMPARE(font.pointSizeF(), c.points);
    QCOMPARE(font.bold(), c.bold);
    // QFontInfo reports the font the system actually matched, so the accepted names cover both
    // spellings of the MS font and an IPA font in its place.
    const QStringList installed = c.font == Font::Gothic
                                      ? QStringList{"MS Gothic", "ＭＳ ゴシック", "IPAGothic"}
                                      : QStringList{"MS PGothic", "ＭＳ Ｐゴシック", "IPAPGothic"};
    QVERIFY2(installed.contains(QFontInfo(font).family()), qPrintable(QFontInfo(font).family()));
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      const QFontMetrics metrics(font);
      // A missing glyph would be drawn from some other font or as a box. The text is walked as
      // whole code points, so a character made of two UTF-16 units is looked up once.
      for (const char32_t c : label->text().toUcs4()) QVERIFY(metrics.inFontUcs4(c));
    }
  }

  void noOtherCaptions() {
    // Label1 has no control at 16, 42 and 47 to 49; Text1 only at its thirteen indices.
    for (const int index : {16, 42, 47, 48, 49}) {
      // Searches by object name, in the same form that Name() produces.
      QCOMPARE(window_->findChild<QWidget*>(QString("Label1(%1)").arg(index)), nullptr);
    }
    // The table proves that the expected fields exist; the equal count proves that there is no
    // further one.
    QCOMPARE(testing::LayoutArea(*window_)->findChildren<QLineEdit*>().size(),
             qsizetype(plan::kInputFields.size()));
    QCOMPARE(testing::LayoutArea(*window_)->findChildren<CalculateButton*>().size(), 1);
  }

  void lines_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QRect>("twips");  // left, top, right − left
    // The third number is a width, so the right end has its left end subtracted: 4080 twips are
    // 272 pixels. The height of 15 twips is one pixel.
    QTest::newRow("Line1") << 1 << QRect(240, 2760, 4320 - 240, 15);
    QTest::newRow("Line2") << 2 << QRect(8640, 2760, 15000 - 8640, 15);
    QTest::newRow("Line3") << 3 << QRect(240, 5400, 4200 - 240, 15);
    QTest::newRow("Line4") << 4 << QRect(6720, 5400, 10560 - 6720, 15);
    QTest::newRow("Line5") << 5 << QRect(10920, 5400, 15000 - 10920, 15);
    QTest::newRow("Line6") << 6 << QRect(4560, 5400, 6480 - 4560, 15);
  }

  void lines() {
    QFETCH(int, number);
    QFETCH(QRect, twips);
    QFrame* line = testing::Line(*window_, number);
    QCOMPARE(line->geometry(),
             QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
    QCOMPARE(line->frameShape(), QFrame::HLine);
    // Row 0 is the line's only row of pixels, sampled halfway along.
    QCOMPARE(testing::RenderedColour(line, {line->width() / 2, 0}), QColor(Qt::black));
  }

  void colours_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    const QColor white(255, 255, 255), black(0, 0, 0), green(128, 255, 128), yellow(255, 255, 128);
    const QColor red(255, 0, 0), light_blue(128, 128, 255);
    // Starts from white with black text and overrides by index. The ranges follow the table's
    // columns: 26 to 43 are the repayment and the two tax columns, 44 to 49 the management fee, 56
    // to 61 the last column. Lbl(50) to Lbl(55) keep the defaults.
    for (int i = 1; i <= 61; ++i) {
      QColor background = white;
      if (i == 1 || i == 5 || i == 9 || i == 10 || i == 12 || i == 14 || i == 15)
        background = green;
      if (i >= 56) background = yellow;
      QColor text = black;
      if (i >= 26 && i <= 43) text = red;
      if (i >= 44 && i <= 49) text = light_blue;
      QTest::newRow(qPrintable(QString("Lbl(%1)").arg(i))) << i << background << text;
    }
  }

  void colours() {
    QFETCH(int, index);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QLabel* field = testing::Lbl(*window_, index);
    // Four pixels in is past the border. The text colour is taken from the palette instead, since
    // an empty field draws no text to sample.
    QCOMPARE(testing::RenderedColour(field, {4, field->height() / 2}), background);
    QCOMPARE(field->palette().color(QPalette::WindowText), text);
  }

  void pinkFields() {
    const QColor pink(255, 192, 255);
    for (const int index : plan::kInputFields) {
      QLineEdit* field = testing::Text1(*window_, index);
      // The fields are still empty, so the middle pixel shows the fill and not a digit.
      QCOMPARE(testing::RenderedColour(field, {field->width() / 2, field->height() / 2}), pink);
    }
    // The legend's swatch must have the very pink of the fields it explains.
    QLabel* swatch = testing::Label5(*window_);
    QCOMPARE(testing::RenderedColour(swatch, {swatch->width() / 2, swatch->height() / 2}), pink);
  }

  void windowTitleAndArea() {
    // As the desktop shows it: Qt's modified mark has its place in the title.
    QCOMPARE(window_->windowHandle()->title(), QString("ぬぴろアパート収支計画表"));
    // Set once the first frame is on the screen.
    QTRY_COMPARE(window_->windowIcon().availableSizes(), QList<QSize>{QSize(256, 256)});
    QCOMPARE(testing::LayoutArea(*window_)->size(), QSize(15240 / 15, 11010 / 15));
  }

 private:
  // Created in initTestCase() and released in cleanupTestCase(), so it is valid throughout the
  // tests between them.
  std::unique_ptr<Form1> window_;
};

}  // namespace
}  // namespace ui

// Supplies main() with a QApplication, which must exist before the first widget. The moc include
// after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(ui::Form1Layout)
#include "form1_layout_test.moc"
