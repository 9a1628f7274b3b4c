// Long texts in a box: a text too long to show is cut with its mark and
// never between the two halves of a character outside the Basic
// Multilingual Plane (an emoji is two UTF-16 units), neither where the
// box lays out at most 400 units nor where its tooltip breaks lines.

#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

#include "ui/widgets/box_label.h"
#include "ui/widgets/text_fit.h"
#include "window_test_support.h"

namespace ui {
namespace {

// Whether every surrogate stands in a pair.
bool WholeCharacters(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i).isHighSurrogate()) {
      if (i + 1 == text.size() || !text.at(i + 1).isLowSurrogate()) return false;
      ++i;
    } else if (text.at(i).isLowSurrogate()) {
      return false;
    }
  }
  return true;
}

const QString kEmoji = QString::fromUtf8("😀");

class LongText : public QObject {
  Q_OBJECT

 private slots:
  // Texts of 401 units whose 400th from the end or the start is the second
  // half of a pair, in a box wide enough for all that is laid out.
  void longTextIsCutBetweenCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::newRow("right-aligned, the end shown")
        << kEmoji.repeated(200) + "1" << int(Qt::AlignRight);
    QTest::newRow("left-aligned, the start shown")
        << "1" + kEmoji.repeated(200) << int(Qt::AlignLeft);
  }

  void longTextIsCutBetweenCharacters() {
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QCOMPARE(text.size(), 401);
    const FittedText fitted = FitText(text, QFont(), 1e6, Qt::Alignment::fromInt(alignment));
    QVERIFY(fitted.cut);
    QVERIFY2(fitted.shown.contains(QChar(0x2026)), qPrintable(fitted.shown));
    QVERIFY(WholeCharacters(fitted.shown));
  }

  // The tooltip breaks a long text into lines of 60 units, moving a break
  // that would fall inside a pair.
  void tooltipLinesBreakBetweenCharacters() {
    QWidget window;
    auto* field = new BoxLabel(true, Qt::AlignRight, &window);
    field->resize(100, 25);
    const QString text = QString(59, '1') + kEmoji.repeated(40);
    field->setText(text);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &hover);
    const QString shown = testing::ToolTipAsShown();
    QToolTip::hideText();
    QVERIFY(shown.contains('\n'));
    for (const QString& line : shown.split('\n')) QVERIFY2(WholeCharacters(line), qPrintable(line));
    QCOMPARE(QString(shown).remove('\n'), text);
  }
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::LongText)
#include "long_text_test.moc"
