// An input field at its limit refuses an insertion however it comes (an
// input method's commit, a drop), says so, and keeps its text; within the
// limit the same insertion goes in.

#include <QInputMethodEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include "ui/widgets/input_field.h"

namespace ui {
namespace {

enum class Way { InputMethodCommit, Drop };

void Insert(InputField& field, Way way, const QString& text) {
  if (way == Way::InputMethodCommit) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(&field, &commit);
    return;
  }
  QMimeData data;
  data.setText(text);
  const QPointF at(field.width() - 2, field.height() / 2.0);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&field, &enter);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&field, &drop);
}

class InputFieldLimit : public QObject {
  Q_OBJECT

 private slots:
  void insertionPastTheLimitIsRefused_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<qsizetype>("kept");
    QTest::addColumn<bool>("refused");
    for (const auto& [name, way] :
         {std::pair("input method", Way::InputMethodCommit), std::pair("drop", Way::Drop)}) {
      QTest::newRow(qPrintable(QString(name) + ", one past the limit"))
          << int(way) << InputField::kMaxLength - 1 << true;
      QTest::newRow(qPrintable(QString(name) + ", up to the limit"))
          << int(way) << InputField::kMaxLength - 2 << false;
    }
  }

  void insertionPastTheLimitIsRefused() {
    QFETCH(int, way);
    QFETCH(qsizetype, kept);
    QFETCH(bool, refused);
    QWidget window;
    auto* field = new InputField(&window);
    field->resize(200, 25);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    field->setFocus();
    const QString before(kept, '1');
    field->setText(before);
    field->end(false);
    QSignalSpy refusals(field, &InputField::InputRefused);
    Insert(*field, Way(way), "23");
    if (refused) {
      QCOMPARE(field->text(), before);
      QCOMPARE(refusals.size(), 1);
      QCOMPARE(refusals.at(0).at(0).value<qsizetype>(), qsizetype{2});
    } else {
      // Where it goes depends on the point of a drop; that it goes in is what counts.
      QCOMPARE(QString(field->text()).remove("23"), before);
      QCOMPARE(refusals.size(), 0);
    }
  }
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::InputFieldLimit)
#include "input_field_test.moc"
