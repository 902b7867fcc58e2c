// Results recorded to CSV files: `record` in script mode and the "Файл" menu of a window.

#include <unistd.h>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/numtext.h"
#include "support/csv.h"
#include "support/window_test.h"
#include "ui/form.h"

namespace fs = std::filesystem;

namespace {

using testsupport::csvNumber;
using testsupport::readCsv;
using testsupport::Row;

class RecordTest : public testsupport::WindowTest {
 protected:
  RecordTest() {
    dir_ = fs::temp_directory_path() / ("vornel-record-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~RecordTest() override { fs::remove_all(dir_); }

  std::vector<ui::ResultBox*> results(const std::string& form) {
    std::vector<ui::ResultBox*> boxes;
    for (ui::Control* c : app.find(form)->controls()) {
      if (auto* b = dynamic_cast<ui::ResultBox*>(c)) boxes.push_back(b);
    }
    return boxes;
  }
  QAction* menuItem(const std::string& form, const std::string& text) {
    for (QAction* a : app.find(form)->menuBar()->actions()[0]->menu()->actions()) {
      if (a->text().toStdString() == text) return a;
    }
    return nullptr;
  }

  fs::path dir_;
};

const char* const kRecord = "Записывать результаты в файл CSV…";
const char* const kStop = "Остановить запись результатов";

// Each window's run, the shared loop's and the Doppler window's own: a header naming T and
// every result box, then one row per output cycle whose last one holds what the boxes show
// when the run has ended.
TEST_F(RecordTest, EveryOutputCycleOfTheRunningWindowIsARowOfItsResults) {
  struct Case {
    const char* form;
    const char* start;
    const char* stopAfter;
    std::size_t rows;
    const char* before = "";  // what the run needs first
  };
  const Case cases[] = {
      {"Form5", "Command1", "4", 4},
      {"Form6", "Command1", "4", 4},
      {"Form13", "Command1", "4", 4},
      {"Form9", "Command9", "60", 3},  // its stop-after counts steps; NC0 is 20
      {"Form12", "Command1", "4", 4, "click Form12.Command7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    const std::string form = c.form;
    const fs::path file = dir_ / (form + ".csv");
    run({"open " + form});
    if (*c.before != '\0') run({c.before});
    run({"record " + file.string(), std::string("stop-after ") + c.stopAfter,
         "click " + form + "." + c.start});
    EXPECT_TRUE(takeMessages().empty());
    const std::vector<Row> rows = readCsv(file);
    ASSERT_EQ(rows.size(), c.rows + 1);

    const std::vector<ui::ResultBox*> boxes = results(form);
    ASSERT_EQ(rows[0].size(), boxes.size() + 1);
    EXPECT_EQ(rows[0][0], "T");
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const std::string& head = rows[0][i + 1];
      EXPECT_EQ(head.substr(0, head.find(' ')), boxes[i]->name());
      if (boxes[i]->label() != nullptr) {
        EXPECT_NE(head.find("(" + boxes[i]->label()->text().trimmed().toStdString() + ")"),
                  std::string::npos)
            << head;
      }
    }
    double before = -1;
    for (std::size_t r = 1; r < rows.size(); ++r) {
      ASSERT_EQ(rows[r].size(), rows[0].size()) << "row " << r;
      const double T = csvNumber(rows[r][0]);
      EXPECT_GT(T, before);
      before = T;
    }
    EXPECT_EQ(before, P.T);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      SCOPED_TRACE(boxes[i]->name());
      const std::string shown = boxes[i]->text(), recorded = rows.back()[i + 1];
      double value = 0;
      try {
        value = core::parseNumber(shown);
      } catch (const core::Failure&) {
        EXPECT_EQ(recorded, shown);  // a text that is no number, as it stands
        continue;
      }
      EXPECT_EQ(csvNumber(recorded), value);
    }
    run({"record off"});
  }
}

// The accelerator shows the mass ratios of its steps when the window system gets its turn; a
// row holds those of its own output cycle, from the first on: 1 at a speed far below light's.
TEST_F(RecordTest, TheAcceleratorsMassRatiosAreThoseOfTheCycleRecorded) {
  const fs::path file = dir_ / "accelerator.csv";
  run({"open Form6", "record " + file.string(), "stop-after 2", "click Form6.Command1"});
  const std::vector<Row> rows = readCsv(file);
  ASSERT_EQ(rows.size(), 3u);
  for (std::size_t i = 0; i < rows[0].size(); ++i) {
    const std::string& head = rows[0][i];
    if (head.rfind("Text17 ", 0) == 0 || head.rfind("Text21 ", 0) == 0) {
      EXPECT_EQ(rows[1][i], "1") << head;
      EXPECT_EQ(rows[2][i], "1") << head;
    }
  }
}

TEST_F(RecordTest, RecordOffStopsItAndRecordStartsAFileAnew) {
  const fs::path file = dir_ / "collision.csv";
  run({"open Form13", "record " + file.string(), "stop-after 2", "click Form13.Command1"});
  ASSERT_EQ(readCsv(file).size(), 3u);
  run({"record off", "stop-after 2", "click Form13.Command3"});
  EXPECT_EQ(readCsv(file).size(), 3u);
  // Continuing adds to the times already recorded; a new recording starts with its header.
  run({"record " + file.string(), "stop-after 1", "click Form13.Command3"});
  const std::vector<Row> rows = readCsv(file);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][0], "T");
  EXPECT_EQ(csvNumber(rows[1][0]), P.T);
  // A run of another window is its window's, and another file's.
  run({"record " + (dir_ / "box.csv").string(), "open Form5", "stop-after 1",
       "click Form5.Command1"});
  EXPECT_EQ(readCsv(dir_ / "box.csv")[0].size(), results("Form5").size() + 1);
}

TEST_F(RecordTest, TheMenuRecordsItsOwnWindowOnly) {
  const fs::path file = dir_ / "menu.csv";
  run({"open Form13", "open Form5"});
  dialogs.queueFile(file.string());
  menuItem("Form13", kRecord)->trigger();
  EXPECT_EQ(dialogs.fileRequests().back().suffix, "csv");
  run({"stop-after 2", "click Form5.Command1"});
  EXPECT_TRUE(readCsv(file).empty());
  run({"stop-after 2", "click Form13.Command1"});
  EXPECT_EQ(readCsv(file).size(), 3u);

  // Only the window being recorded offers to stop it.
  for (const char* form : {"Form13", "Form5"}) {
    QMenu* menu = app.find(form)->menuBar()->actions()[0]->menu();
    emit menu->aboutToShow();
    EXPECT_EQ(menuItem(form, kStop)->isEnabled(), std::string(form) == "Form13") << form;
  }
  menuItem("Form5", kStop)->trigger();
  EXPECT_NE(app.recording(), nullptr);
  menuItem("Form13", kStop)->trigger();
  EXPECT_EQ(app.recording(), nullptr);
  run({"stop-after 2", "click Form13.Command3"});
  EXPECT_EQ(readCsv(file).size(), 3u);
  // Windows without result boxes offer no recording.
  EXPECT_EQ(menuItem("Form1", kRecord), nullptr);
}

TEST_F(RecordTest, AFileThatCannotBeWrittenIsSaidAndEndsTheRecording) {
  EXPECT_THROW(driver.run("record " + (dir_ / "no-folder" / "x.csv").string()), ui::ScriptError);
  EXPECT_THROW(driver.run("record"), ui::ScriptError);
  EXPECT_EQ(app.recording(), nullptr);

  run({"open Form13"});
  dialogs.queueFile(dir_.string());  // a folder
  menuItem("Form13", kRecord)->trigger();
  std::vector<core::Message> m = takeMessages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_NE(m[0].text.find("Не удалось записать файл"), std::string::npos) << m[0].text;

  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to fill";
  // A disk that is full: the run goes on, the recording ends with a word.
  run({"record /dev/full", "stop-after 3", "click Form13.Command1"});
  m = takeMessages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].text, "Не удалось записать результаты в файл /dev/full, запись остановлена");
  EXPECT_EQ(app.recording(), nullptr);
  EXPECT_GT(P.T, 0);
}

}  // namespace
