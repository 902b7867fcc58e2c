#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace ui {

// What decides where a window opens. Rectangles are in screen coordinates; a null rectangle
// stands for something that is not on the screen.
struct PlacementRoom {
  QRect screen;               // the part of the screen windows may use
  QMargins frame;             // the title bar and borders the window system adds to a window
  QRect mainWindow;           // the main window, with its frame
  QRect keepInView;           // what a new window should not cover: the shared drawing area
  std::vector<QRect> others;  // the other open windows, with their frames
};

struct Placement {
  QPoint framePos;  // top-left corner of the window's frame
  QSize size;       // size of the window without its frame
};

// Where a window of natural size `natural` (without its frame) opens: at that size when the
// screen is large enough, and always wholly on the screen. Of the places under the main
// window, beside it and in the corners of the screen, each also moved diagonally in cascade
// steps, it takes one that is not where another window stands, and of those the one that
// covers the least of the drawing area, then of the main window, then of the other windows.
Placement placeWindow(const PlacementRoom& room, QSize natural);

// The frame position that puts a window of outer size `outer` wholly on the screen, moving
// `pos` as little as possible (to the top-left corner when the window is larger).
QPoint keepOnScreen(const QRect& screen, QPoint pos, QSize outer);

}  // namespace ui
