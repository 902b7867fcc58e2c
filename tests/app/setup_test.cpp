// Set-ups saved from a window's "Файл" menu and loaded back, replayed by the real program in
// script mode; the picture saved through the main window's menu.

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QAction>
#include <QImage>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/form1.h"
#include "support/window_test.h"
#include "ui/form.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The lines of `list` that show the state of the window's inputs.
std::string inputLines(const std::string& listing) {
  std::istringstream in(listing);
  std::string line, kept;
  while (std::getline(in, line)) {
    for (const char* kind : {" text-box ", " check-box ", " option "}) {
      if (line.find(kind) != std::string::npos) kept += line + '\n';
    }
  }
  return kept;
}

// Each test works in a folder of its own.
class SetupTest : public testsupport::WindowTest {
 protected:
  SetupTest() {
    dir_ = fs::temp_directory_path() / ("vornel-setup-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~SetupTest() override { fs::remove_all(dir_); }

  // The item of the window's "Файл" menu with that text, or null.
  QAction* menuItem(const std::string& form, const std::string& text) {
    QMenuBar* bar = app.find(form)->menuBar();
    if (bar == nullptr) return nullptr;
    for (QAction* top : bar->actions()) {
      for (QAction* a : top->menu()->actions()) {
        if (a->text().toStdString() == text) return a;
      }
    }
    return nullptr;
  }
  // Picks the item with `file` as what its file dialog returns ("" cancels the dialog).
  void pick(const std::string& form, const std::string& text, const std::string& file) {
    QAction* a = menuItem(form, text);
    ASSERT_NE(a, nullptr) << form << ": " << text;
    if (!file.empty()) dialogs.queueFile(file);
    a->trigger();
  }
  std::string listing(const std::string& form) {
    out.str("");
    run({"list " + form});
    const std::string s = out.str();
    out.str("");
    return s;
  }

  fs::path dir_;
};

const char* const kSave = "Сохранить исходные данные…";
const char* const kLoad = "Загрузить исходные данные…";

TEST_F(SetupTest, WindowsWithInputsHaveTheFileMenuWithTheUsualShortcuts) {
  run({"open Form8", "open Form2"});
  for (const char* form : {"Form1", "Form8"}) {
    SCOPED_TRACE(form);
    ASSERT_NE(menuItem(form, kSave), nullptr);
    EXPECT_EQ(menuItem(form, kSave)->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(menuItem(form, kLoad)->shortcut(), QKeySequence(QKeySequence::Open));
  }
  EXPECT_EQ(menuItem("Form1", kSave)->shortcut().toString(), "Ctrl+S");
  EXPECT_NE(menuItem("Form1", "Сохранить рисунок как…"), nullptr);
  EXPECT_EQ(menuItem("Form8", "Сохранить рисунок как…"), nullptr);
  // The help window has nothing to save: its menu only closes it and ends the program.
  EXPECT_EQ(menuItem("Form2", kSave), nullptr);
  EXPECT_NE(menuItem("Form2", "Закрыть окно"), nullptr);
  // The menu bar lies above the client area: the drawing area keeps its place at the top of it.
  ui::Form& main = *app.find("Form1");
  main.layout()->activate();
  EXPECT_EQ(main.find("Picture1")->widget()->geometry(), QRect(0, 0, 787, 363));
  EXPECT_GE(main.area()->mapTo(&main, QPoint(0, 0)).y(), main.menuBar()->sizeHint().height());
}

TEST_F(SetupTest, ASavedSetUpHoldsTheInputsAndLoadsBack) {
  const fs::path file = dir_ / "form8.txt";
  run({"open Form8", "select Form8.Option2", "set Form8.Text1 123,5", "set Form8.Text3 "});
  const std::string saved = inputLines(listing("Form8"));
  pick("Form8", kSave, file.string());
  EXPECT_TRUE(takeMessages().empty());
  ASSERT_EQ(dialogs.fileRequests().back().use, ui::FileRequest::Use::Save);

  const std::string script = readFile(file);
  EXPECT_EQ(script.rfind("# Vornel1 " VORNEL_VERSION ": исходные данные окна Form8\n", 0), 0u)
      << script;
  for (const char* line : {"\nopen Form8\n", "\nselect Form8.Option2\n",
                           "\nset Form8.Text1 123,5\n", "\nset Form8.Text3\n"}) {
    EXPECT_NE(script.find(line), std::string::npos) << line;
  }
  // Options the user did not pick, and what the window writes, are not in it.
  EXPECT_EQ(script.find("Option5"), std::string::npos);
  for (ui::Control* c : app.find("Form8")->controls()) {
    if (dynamic_cast<ui::ResultBox*>(c) != nullptr) {
      EXPECT_EQ(script.find("." + c->name() + " "), std::string::npos) << c->name();
    }
  }

  run({"select Form8.Option6", "set Form8.Text1 1", "set Form8.Text3 7"});
  pick("Form8", kLoad, file.string());
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_EQ(inputLines(listing("Form8")), saved);

  // A cancelled dialog does nothing.
  run({"set Form8.Text1 1"});
  pick("Form8", kLoad, "");
  pick("Form8", kSave, "");
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_EQ(text("Form8.Text1"), "1");
}

TEST_F(SetupTest, AFileWithABadLineSaysWhichAndChangesNothing) {
  run({"open Form8", "open Form5"});
  const std::string before8 = listing("Form8"), before5 = listing("Form5");
  struct Case {
    const char* form;
    const char* bad;
    const char* says;
  };
  const Case cases[] = {
      {"Form8", "set Form8.Text99 1", "в окне Form8 нет элемента Text99"},
      {"Form8", "click Form8.Command13", "«click»"},
      {"Form8", "open Form10", "исходные данные окна Form10"},
      {"Form8", "open Form8 twice", "лишнее «twice»"},
      {"Form8", "set Form1.Text19 3", "«Form1.Text19» — не элемент окна Form8"},
      {"Form8", "set Form8", "«Form8» — не элемент окна Form8"},
      {"Form8", "select Form8.Text1", "Form8.Text1 — не переключатель"},
      {"Form8", "select Form8.Option2 now", "лишнее «now»"},
      {"Form8", "set Form8.Command13 5", "Form8.Command13 — не текстовое поле"},
      {"Form5", "check Form5.Check1 maybe", "нужно on или off"},
      {"Form5", "check Form5.Option4 on", "Form5.Option4 — не флажок"},
      {"Form5", "select Form5.Option5", "Form5.Option5 сейчас недоступен"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bad);
    const std::string form = c.form;
    const fs::path file = dir_ / "bad.txt";
    // Good lines before and after the bad one, which is line 4 (the comment counts).
    std::ofstream(file) << "# hand-made\nopen " << form << "\nset " << form << ".Text1 999\n"
                        << c.bad << "\nset " << form << ".Text2 999\n";
    pick(form, kLoad, file.string());
    const std::vector<core::Message> m = takeMessages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].title, "Vornel1");
    EXPECT_NE(m[0].text.find("ничего не изменено"), std::string::npos) << m[0].text;
    EXPECT_NE(m[0].text.find("Строка 4: "), std::string::npos) << m[0].text;
    EXPECT_NE(m[0].text.find(c.says), std::string::npos) << m[0].text;
  }
  EXPECT_EQ(listing("Form8"), before8);
  EXPECT_EQ(listing("Form5"), before5);

  EXPECT_EQ(listing("Form8"), before8);
}

// What is not a set-up is refused at once, and the window is left as it was: a missing file,
// something that is not a file (a pipe would hold the window waiting for ever), a file with no
// set-up line in it.
TEST_F(SetupTest, WhatHoldsNoSetUpIsSaidToAndChangesNothing) {
  run({"open Form8"});
  const std::string before = listing("Form8");
  const fs::path pipe = dir_ / "pipe.txt";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::ofstream(dir_ / "empty.txt");
  std::ofstream(dir_ / "comments.txt") << "# Vornel1: исходные данные окна Form8\n\n   \n#\n";
  std::ofstream(dir_ / "open-only.txt") << "open Form8\r\n";
  struct Case {
    fs::path file;
    std::string says;
  };
  const std::string notAFile = ": это не файл, а папка, канал или устройство";
  const Case cases[] = {
      {dir_ / "missing.txt", "Не удалось прочитать файл " + (dir_ / "missing.txt").string()},
      {dir_, "Не удалось прочитать файл " + dir_.string() + notAFile},
      {pipe, "Не удалось прочитать файл " + pipe.string() + notAFile},
      {"/dev/null", "Не удалось прочитать файл /dev/null" + notAFile},
      {dir_ / "empty.txt", "В файле " + (dir_ / "empty.txt").string() + " нет исходных данных"},
      {dir_ / "comments.txt",
       "В файле " + (dir_ / "comments.txt").string() + " нет исходных данных"},
      {dir_ / "open-only.txt", "ни одной строки set, check или select"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    pick("Form8", kLoad, c.file.string());
    const std::vector<core::Message> m = takeMessages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].title, "Vornel1");
    EXPECT_NE(m[0].text.find(c.says), std::string::npos) << m[0].text;
  }
  EXPECT_EQ(listing("Form8"), before);
  // Nor is a set-up saved into the pipe: it stays a pipe.
  pick("Form8", kSave, pipe.string());
  EXPECT_EQ(takeMessages(),
            (std::vector<core::Message>{{"Не удалось записать файл " + pipe.string(), "Vornel1"}}));
  EXPECT_TRUE(fs::is_fifo(pipe));
}

// A file loaded by mistake may hold any bytes: the message shows the bad line's words readable,
// control characters and bytes that are no UTF-8 written out as \xNN, and only the start of a
// long one.
TEST_F(SetupTest, ABadLineOfAnyBytesIsShownEscapedAndCut) {
  run({"open Form8"});
  const std::string as(200, 'A');
  struct Case {
    std::string line;
    std::string says;
  };
  const Case cases[] = {
      // 40 characters: three escaped bytes and 37 letters.
      {"\x01\x02\xFF" + as, "Строка 2: «\\x01\\x02\\xFF" + as.substr(0, 37) + "…» — в файле"},
      {"set Form8.Поле\x1B[31m 1", "нет элемента Поле\\x1B[31m\n"},
      {std::string("select Form8.Option2\0x", 22), "нет элемента Option2\\x00x\n"},
      // A character written in more bytes than it needs, and a lone continuation byte.
      {"select Form8.Option2 \x80\xC0\xAF", "лишнее «\\x80\\xC0\\xAF»"},
      {"\x89PNG\r\n\x1A\n", "«\\x89PNG» — в файле"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    std::ofstream(dir_ / "bad.txt", std::ios::binary) << "open Form8\n" << c.line << "\n";
    pick("Form8", kLoad, (dir_ / "bad.txt").string());
    const std::vector<core::Message> m = takeMessages();
    ASSERT_EQ(m.size(), 1u);
    const std::string text = m[0].text + "\n";
    EXPECT_NE(text.find(c.says), std::string::npos) << text;
    EXPECT_TRUE(QString::fromStdString(text).toStdString() == text) << "not UTF-8: " << text;
    for (char ch : m[0].text) EXPECT_TRUE(ch == '\n' || static_cast<unsigned char>(ch) >= 0x20);
  }
}

// A save that fails halfway (a full disk) leaves the file saved before: the picture and the
// set-up are written whole or not at all. The disk is made full by a limit on the size of the
// files this process writes.
TEST_F(SetupTest, AFailedSaveLeavesTheOldFile) {
  struct FileSizeLimit {
    rlimit before{};
    void (*handler)(int) = SIG_DFL;
    explicit FileSizeLimit(rlim_t bytes) {
      ::getrlimit(RLIMIT_FSIZE, &before);
      handler = ::signal(SIGXFSZ, SIG_IGN);  // a write over the limit fails, and that is all
      rlimit limit = before;
      limit.rlim_cur = bytes;
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
      ::setrlimit(RLIMIT_FSIZE, &before);
      ::signal(SIGXFSZ, handler);
    }
  };
  // "Сохранить рисунок с №" saves into the working folder.
  struct WorkIn {
    fs::path before = fs::current_path();
    explicit WorkIn(const fs::path& dir) { fs::current_path(dir); }
    ~WorkIn() { fs::current_path(before); }
  } work(dir_);
  run({"open Form8"});
  const fs::path picture = dir_ / "picture.png", bmp = dir_ / "Vornel1.bmp", setup = dir_ / "f.txt";
  for (const fs::path& p : {picture, bmp, setup}) std::ofstream(p) << "saved before";
  app.picture().line(0, 0, 3000, 3000, ui::RGB(250, 0, 0));
  {
    FileSizeLimit full(100);
    pick("Form1", "Сохранить рисунок как…", picture.string());
    run({"click Form1.Command6"});  // "Сохранить рисунок с №" into the working folder
    EXPECT_EQ(takeMessages(),
              (std::vector<core::Message>{{"Ошибка сохранения изображения", "Vornel"},
                                          {"Ошибка сохранения изображения", "Vornel"}}));
    pick("Form8", kSave, setup.string());
    EXPECT_EQ(
        takeMessages(),
        (std::vector<core::Message>{{"Не удалось записать файл " + setup.string(), "Vornel1"}}));
  }
  for (const fs::path& p : {picture, bmp, setup}) EXPECT_EQ(readFile(p), "saved before") << p;
  // Nothing else is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 3);

  // With room on the disk the same saves replace the files.
  pick("Form1", "Сохранить рисунок как…", picture.string());
  run({"click Form1.Command6"});
  pick("Form8", kSave, setup.string());
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_EQ(readFile(picture).substr(0, 4), "\x89PNG");
  EXPECT_EQ(readFile(bmp).substr(0, 2), "BM");
  EXPECT_EQ(readFile(setup).rfind("# Vornel1", 0), 0u);
}

TEST_F(SetupTest, SavingWhatNoLineCanHoldOrWhereNoFileCanBeIsReported) {
  run({"open Form8"});
  // A text pasted with its line break would become a line of its own when replayed.
  static_cast<ui::TextBox*>(app.find("Form8")->find("Text2"))->setText("1\nclick Form1.Command16");
  pick("Form8", kSave, (dir_ / "two-lines.txt").string());
  std::vector<core::Message> m = takeMessages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_NE(m[0].text.find("В поле Text2 текст из нескольких строк"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir_ / "two-lines.txt"));

  run({"set Form8.Text2 1"});
  pick("Form8", kSave, (dir_ / "no-such-folder" / "x.txt").string());
  m = takeMessages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_NE(m[0].text.find("Не удалось записать файл"), std::string::npos) << m[0].text;
}

// Every window's set-up, changed from its defaults and saved, replayed by the program itself in
// script mode: the inputs come out as they were saved.
TEST_F(SetupTest, EverySavedSetUpReplaysInScriptMode) {
  const char* forms[] = {"Form5",  "Form6",  "Form8",  "Form9",
                         "Form10", "Form11", "Form12", "Form13"};
  for (const char* f : forms) run({std::string("open ") + f});
  int n = 0;
  for (const std::string form :
       {"Form5", "Form6", "Form8", "Form9", "Form10", "Form11", "Form12", "Form13", "Form1"}) {
    for (ui::Control* c : app.find(form)->controls()) {
      if (!c->isEnabled()) continue;
      const std::string target = form + "." + c->name();
      if (dynamic_cast<ui::ResultBox*>(c) != nullptr) continue;
      if (dynamic_cast<ui::TextBox*>(c) != nullptr) {
        run({"set " + target + " " + std::to_string(++n) + ",5"});
      } else if (auto* box = dynamic_cast<ui::CheckBox*>(c)) {
        run({"check " + target + (box->checked() ? " off" : " on")});
      } else if (dynamic_cast<ui::OptionButton*>(c) != nullptr) {
        run({"select " + target});  // the last option of each group stays selected
      }
    }
  }
  ASSERT_TRUE(takeMessages().empty());

  // Opening a window writes the scale fields of the main window: its set-up replays last.
  std::string replay, expected;
  for (const std::string form :
       {"Form5", "Form6", "Form8", "Form9", "Form10", "Form11", "Form12", "Form13", "Form1"}) {
    const fs::path file = dir_ / (form + ".txt");
    pick(form, kSave, file.string());
    replay += readFile(file);
    expected += inputLines(listing(form));
  }
  ASSERT_TRUE(takeMessages().empty());
  for (const char* form :
       {"Form5", "Form6", "Form8", "Form9", "Form10", "Form11", "Form12", "Form13", "Form1"}) {
    replay += std::string("list ") + form + "\n";
  }
  const fs::path script = dir_ / "replay.txt";
  std::ofstream(script) << replay;

  QProcess program;
  program.start(QStringLiteral(VORNEL1_PROGRAM),
                {QStringLiteral("--script"), QString::fromStdString(script.string())});
  ASSERT_TRUE(program.waitForFinished(60000));
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  const std::string printed = program.readAllStandardOutput().toStdString();
  EXPECT_EQ(inputLines(printed), expected);
  EXPECT_GT(n, 100);  // most of the program's boxes took part
}

TEST_F(SetupTest, ThePictureIsSavedAsPngOrBmpByTheEndingChosen) {
  app.picture().line(0, 0, 3000, 3000, ui::RGB(250, 0, 0));
  const QImage drawn = app.picture().image().convertToFormat(QImage::Format_RGB32);
  const char* const item = "Сохранить рисунок как…";
  for (const char* name : {"picture.png", "PICTURE2.PNG", "picture.bmp"}) {
    SCOPED_TRACE(name);
    const fs::path file = dir_ / name;
    pick("Form1", item, file.string());
    EXPECT_TRUE(takeMessages().empty());
    const std::string bytes = readFile(file);
    const bool png = fs::path(name).extension() != ".bmp";
    EXPECT_EQ(bytes.substr(0, png ? 4 : 2), png ? "\x89PNG" : "BM") << name;
    QImage saved(QString::fromStdString(file.string()));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), drawn);
  }
  EXPECT_EQ(dialogs.fileRequests().back().suggested, "Vornel1.png");

  // Another ending is refused before anything is written; a file that cannot be written is the
  // usual saving error.
  pick("Form1", item, (dir_ / "picture.jpg").string());
  std::vector<core::Message> m = takeMessages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].title, "Vornel");
  EXPECT_NE(m[0].text.find(".png или .bmp"), std::string::npos) << m[0].text;
  EXPECT_FALSE(fs::exists(dir_ / "picture.jpg"));
  pick("Form1", item, (dir_ / "no-such-folder" / "picture.png").string());
  EXPECT_EQ(takeMessages(),
            (std::vector<core::Message>{{"Ошибка сохранения изображения", "Vornel"}}));
}

}  // namespace
