#pragma once

#include <QApplication>

namespace app {

// The look every window shares: the toolkit's plain style and a small sans-serif font with
// Cyrillic letters, so that the documented control positions hold their captions.
void applyLook(QApplication& qt);

// Keeps the toolkit's notes about the screen-less platform (no runtime folder, no size hints)
// out of the output of script mode; every other toolkit message still reaches standard error.
void quietOffscreenNotes();

}  // namespace app
