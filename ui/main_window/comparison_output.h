#pragma once

#include <QObject>

#include "ui/widgets/own_message.h"

namespace ui {

class ComparisonWindow;

// The comparison taken out of its window: printed after the preview and
// saved as a PDF file or an Excel workbook (「計画の比較.pdf」, 「計画の比較.xlsx」
// in the folder the program saves in), as the window's commands ask; a
// failure is said in a message of the window with its details.
class ComparisonOutput : public QObject {
  Q_OBJECT

 public:
  explicit ComparisonOutput(ComparisonWindow& window);

  void PrintWithPreview();
  void SavePdf();
  void SaveWorkbook();

 private:
  ComparisonWindow& window_;
  OwnMessages messages_;
};

}  // namespace ui
