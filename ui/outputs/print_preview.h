#pragma once

class QDialog;

namespace ui {

// Qt's print preview (NewPrintPreview) made usable without a mouse: every
// button of its toolbar takes the focus with Tab and shows it, the
// commands carry keys of their own (印刷 Ctrl+P, ページ設定 Ctrl+Shift+P,
// zoom Ctrl++ Ctrl+- Ctrl+0, the pages PageUp PageDown Ctrl+Home Ctrl+End),
// Return prints unless a button or a field has the focus, Esc and Ctrl+W
// leave, and the plan window is active again. Each button's tooltip names
// its keys. As large as the screen lets it be, its toolbar whole.
void MakePreviewUsableByKeyboard(QDialog& preview);

}  // namespace ui
