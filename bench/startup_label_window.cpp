// A window with one Japanese caption in the plan window's field font, started
// the same way: the font set-up both windows share, without the plan.

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "first_frame.h"
#include "ui/widgets/japanese_fonts.h"
#include "ui/widgets/text_conversion.h"
#include "wording/captions.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  auto* caption = new QLabel(ui::ToQString(plan::kPlanTitle));
  caption->setFont(ui::JapaneseFont(ui::kFieldFont));
  (new QVBoxLayout(&window))->addWidget(caption);
  ExitAfterFirstFrame(window);
  window.showMaximized();
  return QApplication::exec();
}
