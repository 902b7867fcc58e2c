#pragma once

#include <QApplication>
#include <QString>

namespace app {

// The look every window shares: a narrow sans-serif font with Cyrillic letters at the size of
// the desktop's font.
void applyLook(QApplication& qt);

// The toolkit's own texts (the buttons of message boxes, the file dialogs) in `language`, a
// language code such as "ru"; whatever an earlier call installed is removed first. False when
// the toolkit has no translation into it: its texts are then its own English.
bool useLanguage(const QString& language);

// Keeps the toolkit's harmless notes about the platform (no runtime folder, no size hints on the
// screen-less one) off standard error; every other toolkit message still reaches it.
void quietPlatformNotes();

}  // namespace app
