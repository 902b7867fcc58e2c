#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>
#include <vector>

namespace ui {

// What decides where a window opens. Rectangles are in screen coordinates; a null rectangle
// stands for something that is not on the screen.
struct PlacementRoom {
  QRect screen;               // the part of the screen windows may use
  QMargins frame;             // the title bar and borders the window system adds to a window
  QRect mainWindow;           // the main window, with its frame
  QRect keepInView;           // what a new window should not cover: the shared drawing area
  QRect keepFree;             // what a new window must not cover: the main window's launchers
  std::vector<QRect> others;  // the other open windows, with their frames
};

// What sizes a window can take, without its frame: from `leastWidth` to `mostWidth` across,
// each width with the height its contents need there. A window of one size has the two widths
// equal. When the screen is too low for it, a window scrolls vertically, and the scroll bar
// (`scrollBar` pixels) then takes room beside its contents.
struct WindowShape {
  int leastWidth = 1;
  int mostWidth = 1;
  std::function<int(int width)> heightAt;
  int scrollBar = 0;
  // The width it is best shown at where the room allows (0: its least).
  int preferredWidth = 0;
  // The documented place of the window's frame, kept where it meets the rules below.
  std::optional<QPoint> documented;
};

struct Placement {
  QPoint framePos;  // top-left corner of the window's frame
  QSize size;       // size of the window without its frame
};

// Where a window opens and how large: always wholly on the screen and clear of the launchers;
// where it can be, clear of the drawing area, or at worst over a quarter of it; whole, without
// scrolling, where the screen has the room; not where another window stands; and of the
// places left, the one that covers the least of the drawing area, then is nearest its
// preferred width, then covers the least of the main window and of the other windows, at the
// smallest size. A window of documented place keeps it where that
// covers neither the drawing area nor the launchers.
Placement placeWindow(const PlacementRoom& room, const WindowShape& shape);

// The frame position that puts a window of outer size `outer` wholly on the screen, moving
// `pos` as little as possible (to the top-left corner when the window is larger).
QPoint keepOnScreen(const QRect& screen, QPoint pos, QSize outer);

}  // namespace ui
