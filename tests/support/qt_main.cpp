// The main of the window tests: one application object on the screen-less platform.

#include <gtest/gtest.h>
#include <QApplication>

#include "app/session.h"
#include "ui/vector_state.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  app::quietPlatformNotes();
  QApplication qt(argc, argv);
  app::applyLook(qt);
  // The tests call the models directly too, not only in runs.
  ui::clearVectorState();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
