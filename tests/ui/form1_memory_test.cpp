// The window when memory runs out in the middle of a calculation: the run
// stops, every result is greyed as left from before, the user is told why,
// the copied plan starts with the reason and the print says the plan is
// not complete. The window carries on.
//
// This program's operator new fails once, on request, for the first block
// of at least kFailingSize bytes: the copy of a long field's text that the
// calculation makes. Qt's own buffers come from malloc and are not touched.

#include <QApplication>
#include <QClipboard>
#include <QtTest>
#include <atomic>
#include <cstdlib>
#include <new>

#include "ui/main_window/form1.h"
#include "ui/widgets/box_label.h"
#include "ui/widgets/calculate_button.h"
#include "window_test_support.h"

namespace {

constexpr std::size_t kFailingSize = 64 * 1024;
std::atomic<bool> fail_next_large_block{false};

void* Allocate(std::size_t size) {
  if (size >= kFailingSize && fail_next_large_block.exchange(false)) throw std::bad_alloc();
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// The library's own nothrow allocations (a sort's buffer) come from the same
// place and are freed by the deletes below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return operator new(size, std::nothrow);
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

namespace ui {
namespace {

class Form1Memory : public QObject {
  Q_OBJECT

 private slots:
  void outOfMemoryStopsTheRunAndSaysSo() {
    Form1 window;
    QVERIFY(testing::ShowAndActivate(window));
    testing::TypeWorkedExample(window);
    QTest::mouseClick(testing::Comd(window), Qt::LeftButton);
    QVERIFY(window.PlanComplete());

    // Thirty thousand full-width digits, 90,000 bytes as UTF-8: far past
    // what a number can mean, but within the field's limit; their copy for
    // the calculation is what fails.
    testing::Text1(window, 1)->setText(QString(30000, QChar(0xFF19)));
    testing::ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    fail_next_large_block = true;
    QTest::mouseClick(testing::Comd(window), Qt::LeftButton);
    QTRY_VERIFY(!shown.text.isEmpty());
    QVERIFY(!fail_next_large_block);  // it did fail where it should
    QCOMPARE(shown.text, QString("計算できませんでした。"));
    const QString reason = "メモリが足りないため、計画表を最後まで計算できませんでした。";
    QCOMPARE(shown.informative_text, reason);
    QVERIFY(!window.PlanComplete());
    for (int i = 1; i <= 61; ++i) {
      QVERIFY(testing::Lbl(window, i)->Stale());
    }
    window.Output().CopyPlan();  // as it is, without the question first
    QCOMPARE(QApplication::clipboard()->text().section('\n', 0, 0),
             "計算できませんでした：" + reason);

    // Back within memory, the next run completes and clears the grey.
    testing::Text1(window, 1)->setText("5000");
    QTest::mouseClick(testing::Comd(window), Qt::LeftButton);
    QVERIFY(window.PlanComplete());
    QVERIFY(!testing::Lbl(window, 61)->Stale());
  }
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::Form1Memory)
#include "form1_memory_test.moc"
