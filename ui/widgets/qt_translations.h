#pragma once

namespace ui {

// Qt's own texts (the fields' 「元に戻す」…「すべてを選択」 menu, the buttons
// of dialogs, the print and file dialogs) in Japanese like the window,
// whatever the user's language: Qt's Japanese translations from the
// system's translations folder (Debian's qt6-translations-l10n). Without
// them installed Qt's English stays. Returns whether they were loaded.
bool InstallJapaneseQtTranslations();

}  // namespace ui
