/*
 * Checks the Form2 window: its title, the help text in Text1 with its line breaks, fixed passages
 * and ending, and that an edit to that text lasts while the window stays open but gives way to the
 * built text once the window is closed and opened again.
 */
#include <algorithm>

#include "support/window_test.h"
#include "ui/form.h"

namespace {

class Form2Test : public testsupport::WindowTest {
 protected:
  Form2Test() { run({"open Form2"}); }
  std::string help() {
    auto* area = dynamic_cast<ui::TextArea*>(app.find("Form2")->find("Text1"));
    return area->text();
  }
};

TEST_F(Form2Test, HelpTextLinesBlanksAndEmptyLines) {
  EXPECT_EQ(text("Form2"), "Vornel1   form 2    About program ");
  const std::string t = help();
  // 37 lines, ten of them followed by an empty line, every break a CR LF.
  EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 47);
  EXPECT_EQ(std::count(t.begin(), t.end(), '\r'), 47);
  // rfind with start position 0 can only match at the very beginning, so a result of 0 means the
  // text starts with the heading.
  EXPECT_EQ(
      t.rfind("        Краткая справка по кнопкам программы Vornel1\r\n\r\nКнопки при нажатии", 0),
      0u);
  EXPECT_NE(t.find("\r\n<Остановить> Остановить выполнение эксперимента \r\n<Продолжить> "),
            std::string::npos);
  EXPECT_NE(t.find("нажатием на красный крестик в правом верхнем углу формы. \r\n\r\nДругие"),
            std::string::npos);
  EXPECT_NE(t.find("\r\n           Форма 10 Относительность одновременности \r\n"),
            std::string::npos);
  EXPECT_NE(t.find("(Т1 или Т2)"), std::string::npos);  // Cyrillic Т, as written
  const std::string end = "был принят на приемнике 1. \r\n\r\n";
  // Compares the last end.size() characters, so the text must finish with a blank line after the
  // final sentence.
  EXPECT_EQ(t.substr(t.size() - end.size()), end);
  EXPECT_FALSE(text("Form2.Label1").empty());
}

TEST_F(Form2Test, EditsStayWhileOpenAndTheTextIsRebuiltOnTheNextLoad) {
  const std::string original = help();
  run({"set Form2.Text1 правка", "open Form2"});
  EXPECT_EQ(text("Form2.Text1"), "правка");
  run({"close Form2", "open Form2"});
  EXPECT_EQ(help(), original);
}

}  // namespace
