// The main of the window tests: one application object on the screen-less platform.

#include <gtest/gtest.h>
#include <QApplication>

#include "app/session.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  app::quietPlatformNotes();
  QApplication qt(argc, argv);
  app::applyLook(qt);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
