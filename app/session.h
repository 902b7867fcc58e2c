#pragma once

#include <QApplication>

namespace app {

// The look every window shares: a narrow sans-serif font with Cyrillic letters at the size of
// the desktop's font.
void applyLook(QApplication& qt);

// Keeps the toolkit's harmless notes about the platform (no runtime folder, no size hints on the
// screen-less one) off standard error; every other toolkit message still reaches it.
void quietPlatformNotes();

}  // namespace app
