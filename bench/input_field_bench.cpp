// How an input field answers with the most it can hold, and a paste of ten
// million characters into it: a keystroke, a repaint, and the refused paste.
// Each must stay far below the 100 ms a person notices.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include "ui/widgets/input_field.h"

namespace {

// A shown field holding `length` characters, the caret at the end.
struct ShownField {
  explicit ShownField(qsizetype length) : field(nullptr) {
    field.resize(160, 25);
    field.setText(QString(length, '9'));
    field.show();
    field.setFocus();
    field.end(false);
    QApplication::processEvents();
  }
  void Press(int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&field, &release);
  }
  ui::InputField field;
};

void BM_KeystrokeInAFullField(benchmark::State& state) {
  ShownField shown(ui::InputField::kMaxLength - 1);
  for (auto _ : state) {
    shown.Press(Qt::Key_1, "1");
    shown.Press(Qt::Key_Backspace, {});
  }
  if (shown.field.text().size() != ui::InputField::kMaxLength - 1)
    state.SkipWithError("typing failed");
}
BENCHMARK(BM_KeystrokeInAFullField)->Unit(benchmark::kMillisecond);

void BM_RepaintOfAFullField(benchmark::State& state) {
  ShownField shown(ui::InputField::kMaxLength);
  // Drawn into an image: the whole paint, exposed or not.
  for (auto _ : state) benchmark::DoNotOptimize(shown.field.grab());
}
BENCHMARK(BM_RepaintOfAFullField)->Unit(benchmark::kMillisecond);

void BM_PasteOfTenMillionCharactersRefused(benchmark::State& state) {
  ShownField shown(4);
  QApplication::clipboard()->setText(QString(10'000'000, '7'));
  bool refused = false;
  QObject::connect(&shown.field, &ui::InputField::InputRefused, [&refused] { refused = true; });
  for (auto _ : state) shown.Press(Qt::Key_V, {}, Qt::ControlModifier);
  if (!refused || shown.field.text().size() != 4) state.SkipWithError("the paste was not refused");
}
BENCHMARK(BM_PasteOfTenMillionCharactersRefused)->Unit(benchmark::kMillisecond);

}  // namespace
