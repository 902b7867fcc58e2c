/*
 * Checks how the windows answer the keyboard: the Tab order by control role, Enter in an input box
 * running the main action, Escape doing nothing, and input tool tips that end in a unit. It also
 * checks that launchers are disabled with a note when their window cannot open, the Ctrl+W and
 * Ctrl+Q items, and the About box. The fixture's open() drains ops and messages so each check sees
 * only what follows. press() sends a key press and release to a control named "Form.Control".
 */
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <map>

#include "app/form1.h"
#include "support/window_test.h"
#include "ui/form.h"

namespace {

class KeyboardTest : public testsupport::WindowTest {
 protected:
  // Draining ops and messages here lets later checks for empty messages or ops see only the
  // effects of the keys pressed afterwards.
  ui::Form& open(const std::string& name) {
    run({"open " + name});
    takeOps();
    takeMessages();
    return *app.find(name);
  }

  // The target is split at its first dot into window and control names. sendEvent delivers both
  // events synchronously, so their effects are done when press returns.
  void press(const std::string& target, Qt::Key key) {
    const auto dot = target.find('.');
    ui::Control* c = app.find(target.substr(0, dot))->find(target.substr(dot + 1));
    ASSERT_NE(c, nullptr) << target;
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(c->widget(), &down);
    QApplication::sendEvent(c->widget(), &up);
  }
};

// What a control is to the keyboard: typed into, chosen, pressed, or read.
int role(const ui::Control* c) {
  // The order of the casts decides the rank: a control that passes the ResultBox cast counts as a
  // result, and one that passes the Button cast counts as a button before the Pressable cast is
  // tried. -1 keeps a control out of the Tab check.
  if (dynamic_cast<const ui::ResultBox*>(c) != nullptr) return 3;
  if (dynamic_cast<const ui::TextBox*>(c) != nullptr) return 0;
  if (dynamic_cast<const ui::Button*>(c) != nullptr) return 2;
  if (dynamic_cast<const ui::Pressable*>(c) != nullptr) return 1;
  return -1;
}

const char* const kWindows[] = {"Form5",  "Form6",  "Form8",  "Form9",
                                "Form10", "Form11", "Form12", "Form13"};

TEST_F(KeyboardTest, TabWalksTheInputsThenTheChoicesThenTheButtonsThenTheResults) {
  for (const char* name : kWindows) {
    SCOPED_TRACE(name);
    ui::Form& form = open(name);
    std::map<QWidget*, ui::Control*> byWidget;
    int reachable = 0;
    for (ui::Control* c : form.controls()) {
      if (role(c) < 0) continue;
      byWidget[c->widget()] = c;
      ++reachable;
    }
    // The window's focus chain, as Tab follows it.
    std::vector<ui::Control*> walk;
    // Follows the focus chain until it returns to the form, keeping only ranked controls that
    // accept Tab focus.
    for (QWidget* w = form.nextInFocusChain(); w != &form; w = w->nextInFocusChain()) {
      const auto it = byWidget.find(w);
      if (it != byWidget.end() && (w->focusPolicy() & Qt::TabFocus)) walk.push_back(it->second);
    }
    // Every ranked control must be reached by Tab.
    EXPECT_EQ(static_cast<int>(walk.size()), reachable);
    for (std::size_t i = 1; i < walk.size(); ++i) {
      // Ranks must never decrease along the chain: inputs (0), then choices (1), then buttons (2),
      // then results (3).
      EXPECT_LE(role(walk[i - 1]), role(walk[i]))
          << walk[i - 1]->name() << " comes before " << walk[i]->name();
    }
    // Every window has inputs and results, and the inputs come first.
    ASSERT_FALSE(walk.empty());
    EXPECT_EQ(role(walk.front()), 0);
    EXPECT_EQ(role(walk.back()), 3);
    run({"close " + std::string(name)});
  }
}

TEST_F(KeyboardTest, EnterInAnInputBoxPressesTheWindowsMainAction) {
  struct Case {
    const char* window;
    const char* box;     // where Enter is pressed
    const char* result;  // what the main action writes, with the defaults
    double expected;
  };
  const Case cases[] = {
      {"Form8", "Text17", "Text28", 14.6923816},  // TimeZap2 of the defaults
      {"Form10", "Text6", "Text5", 0.866025},     // sqrt(1 - (10/20)^2), cut
      {"Form11", "Text65", "Text7", 0.757971},    // the relativistic Doppler ratio
      {"Form13", "Text55", "Text60", 20 * 5e-6},  // one output cycle of 20 steps
      {"Form5", "Text10", "Text12", 100 * 1e-5},  // one output cycle of 100 steps
      {"Form6", "Text9", "Text12", 100 * 1e-11}, {"Form12", "Text1", "Text17", 100 * 1e-3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    open(c.window);
    app.stopAfter(1);
    press(std::string(c.window) + "." + c.box, Qt::Key_Return);
    EXPECT_TRUE(takeMessages().empty());
    // The 1e-6 tolerance lets a result written cut short pass. For Form10, 0.866025 is within 4e-7
    // of sqrt(0.75) ≈ 0.8660254.
    EXPECT_NEAR(number(std::string(c.window) + "." + c.result), c.expected, 1e-6);
    run({"close " + std::string(c.window)});
  }
}

TEST_F(KeyboardTest, EscapeDoesNothing) {
  open("Form8");
  for (const char* box : {"Form8.Text1", "Form8.Text39", "Form8.Option5", "Form8.Command16"}) {
    press(box, Qt::Key_Escape);
  }
  ASSERT_NE(app.find("Form8"), nullptr);
  EXPECT_TRUE(takeMessages().empty());
  // Escape on text boxes, an option and a button left no trace: no ops, no messages, the window
  // still open and both texts unchanged.
  EXPECT_TRUE(takeOps().empty());
  EXPECT_EQ(text("Form8.Text39"), "Text39");
  EXPECT_EQ(text("Form8.Text1"), "200");
}

TEST_F(KeyboardTest, EveryInputBoxSaysWhatItHoldsAndInWhatUnit) {
  for (const char* name :
       {"Form1", "Form5", "Form6", "Form8", "Form9", "Form10", "Form11", "Form12", "Form13"}) {
    SCOPED_TRACE(name);
    // Form1 is already open as the main window, so it is looked up rather than opened.
    ui::Form& form = name == std::string("Form1") ? *app.find("Form1") : open(name);
    for (ui::Control* c : form.controls()) {
      if (role(c) == 0) {
        EXPECT_FALSE(c->toolTip().empty()) << c->name();
      }
    }
  }
  struct Tip {
    const char* target;
    const char* ending;
  };
  const Tip tips[] = {
      {"Form1.Text19", ", м/см"}, {"Form1.Text12", ", м/с"},          {"Form8.Text10", ", м/с"},
      {"Form10.Text6", ", м"},    {"Form10.Text24", "(целое число)"}, {"Form11.Text65", ", с"},
      {"Form13.Text1", ", кг"},   {"Form13.Text4", ", Н/м"},          {"Form13.Text54", ", с"},
      {"Form12.Text9", ", с"},    {"Form12.Text15", "(целое число)"}, {"Form12.Text28", ", м/с"},
  };
  for (const Tip& t : tips) {
    const std::string target = t.target;
    const auto dot = target.find('.');
    const std::string tip =
        app.find(target.substr(0, dot))->find(target.substr(dot + 1))->toolTip();
    // The size test comes first so that subtracting the ending's length from a shorter tip cannot
    // wrap around.
    EXPECT_TRUE(
        tip.size() >= std::string(t.ending).size() &&
        tip.compare(tip.size() - std::string(t.ending).size(), std::string::npos, t.ending) == 0)
        << t.target << ": " << tip;
  }
}

TEST_F(KeyboardTest, LaunchersOfWindowsNotBuiltYetSaySo) {
  ui::Form& main = *app.find("Form1");
  const std::pair<const char*, const char*> launchers[] = {
      {"Command12", "Form10"}, {"Command18", "Form11"}, {"Command17", "Form9"},
      {"Command19", "Form12"}, {"Command1", "Form5"},   {"Command2", "Form6"},
      {"Command5", "Form13"},  {"Command4", "Form8"},   {"Command3", "Form2"}};
  for (const auto& [button, form] : launchers) {
    // A launcher is enabled exactly when its window can be opened, and its tool tip names
    // kNotBuiltYet exactly when it cannot.
    const bool built = app.canOpen(form);
    EXPECT_EQ(main.find(button)->isEnabled(), built) << button;
    const bool saysSo =
        main.find(button)->toolTip().find(app::Form1::kNotBuiltYet) != std::string::npos;
    EXPECT_EQ(saysSo, !built) << button;
  }
}

// The item of a window's menus that a key sequence triggers.
QAction* actionFor(ui::Form& form, const char* keys) {
  // Compares each action's shortcut with the sequence parsed from text such as "Ctrl+W". Returns
  // the first match, or null when none has it.
  for (QAction* a : form.findChildren<QAction*>()) {
    if (a->shortcut() == QKeySequence(QString::fromLatin1(keys))) return a;
  }
  return nullptr;
}

TEST_F(KeyboardTest, CtrlWClosesTheWindowItIsPressedInAndCtrlQEndsTheProgram) {
  for (const char* name : {"Form2", "Form5", "Form8", "Form9", "Form11", "Form12", "Form13"}) {
    SCOPED_TRACE(name);
    QAction* close = actionFor(open(name), "Ctrl+W");
    ASSERT_NE(close, nullptr);
    close->trigger();
    // Ctrl+W closes only the window it belongs to; the main window stays.
    EXPECT_EQ(app.find(name), nullptr);
    EXPECT_NE(app.find("Form1"), nullptr);
  }
  open("Form10");
  open("Form8");
  QAction* quit = actionFor(*app.find("Form10"), "Ctrl+Q");
  ASSERT_NE(quit, nullptr);
  // Ctrl+Q from one window closes every window, including Form8 and the main one, without any
  // message.
  quit->trigger();
  EXPECT_FALSE(app.anyOpen());
  EXPECT_TRUE(takeMessages().empty());
}

TEST_F(KeyboardTest, CtrlQDuringARunEndsItWithTheRunsMessage) {
  // The box window's run is told, as by "Выход", that no window is left.
  const core::Message stepFailed{"Ошибка решения", "Vornel"};
  open("Form5");
  QAction* quit = actionFor(*app.find("Form5"), "Ctrl+Q");
  ASSERT_NE(quit, nullptr);
  int yields = 0;
  // The hook runs while the run is in progress. On the third yield Ctrl+Q is triggered mid-run,
  // and the run's only message must be the step-failure one.
  app.onYield = [&] {
    if (++yields == 3) quit->trigger();
  };
  run({"click Form5.Command1"});
  EXPECT_FALSE(app.anyOpen());
  EXPECT_EQ(takeMessages(), messages({stepFailed}));
}

TEST_F(KeyboardTest, TheAboutBoxSaysTheVersionTheLicenceAndWhatTheProgramIsFor) {
  QAction* about = nullptr;
  for (QAction* a : app.find("Form1")->findChildren<QAction*>()) {
    if (a->text().startsWith(QStringLiteral("О программе"))) about = a;
  }
  ASSERT_NE(about, nullptr);
  about->trigger();
  // Triggering the item must show exactly one message, of the About kind.
  const std::vector<core::Message> shown = takeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].kind, core::MessageKind::About);
  EXPECT_EQ(shown[0].title, "О программе Vornel1");
  for (const std::string& part : {std::string("версия ") + VORNEL_VERSION, std::string("Лицензия"),
                                  std::string("принципов относительности")}) {
    EXPECT_NE(shown[0].text.find(part), std::string::npos) << part;
  }
}

}  // namespace
