// A window that paints the plan window's captions, notes and the button's
// word as plain labels at the same places in the same fonts, started the
// same way: what the plan window costs beyond the text it has to show.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "first_frame.h"
#include "ui/widgets/form_layout.h"
#include "ui/widgets/japanese_fonts.h"
#include "ui/widgets/text_conversion.h"
#include "ui/widgets/twips.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setFont(ui::JapaneseFont(ui::kWindowFont));
  for (const ui::SheetControl& control : ui::SheetControls()) {
    const std::string_view text = ui::FixedText(control);
    if (text.empty()) continue;
    auto* label = new QLabel(ui::ToQString(text), &window);
    label->setFont(ui::JapaneseFont(control.font));
    label->setGeometry(ui::ToPixels(control.place));
  }
  ExitAfterFirstFrame(window);
  window.showMaximized();
  return QApplication::exec();
}
