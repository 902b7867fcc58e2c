#pragma once

#include <QApplication>

namespace app {

// The look every window shares: the toolkit's plain style and a small sans-serif font with
// Cyrillic letters, so that the documented control positions hold their captions.
void applyLook(QApplication& qt);

// Keeps the toolkit's harmless notes about the platform (no runtime folder, no size hints on the
// screen-less one) off standard error; every other toolkit message still reaches it.
void quietPlatformNotes();

}  // namespace app
