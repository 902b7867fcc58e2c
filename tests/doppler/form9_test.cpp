#include <QWidget>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "doppler/form4.h"
#include "doppler/form9.h"
#include "support/window_test.h"

namespace {

using Messages = std::vector<core::Message>;
using Kind = ui::DrawOp::Kind;
const Messages kBadData{{"Введите правильно данные", "Tarvik9"}};
const Messages kSolveFailed{{"Ошибка решения", "Tarvik9"}};

class Form9Test : public testsupport::WindowTest {
 protected:
  Form9Test() {
    run({"open Form9"});
    takeOps();
    takeMessages();
  }

  // A step ten times the default: the run to the last record takes 38 000 steps, not 380 000.
  void coarse() { run({"set Form9.Text9 0,001"}); }

  std::vector<ui::DrawOp> opsOf(Kind kind, ui::Color c) {
    std::vector<ui::DrawOp> out;
    for (const ui::DrawOp& op : takeOps()) {
      if (op.kind == kind && op.color == c) out.push_back(op);
    }
    return out;
  }

  doppler::Form4* report() { return app.find<doppler::Form4>("Form4"); }
};

TEST_F(Form9Test, OpensWithItsScalesGridAndDefaults) {
  EXPECT_EQ(text("Form9"),
            "Vornel1    form9    Эффект Доплера для переменных потенциалов создаваемых массами "
            "или зарядами");
  EXPECT_EQ(text("Form1.Text19"), "15");
  EXPECT_EQ(text("Form1.Text18"), "1,25");
  EXPECT_EQ(text("Form1.Text1"), "0,1");
  EXPECT_EQ(text("Form1.Text27"), "0,05");
  const ui::Canvas& pic = app.picture();
  EXPECT_EQ(pic.scaleLeft(), -9);
  EXPECT_EQ(pic.scaleTop(), 14);
  EXPECT_EQ(pic.scaleRight(), 32.4);
  EXPECT_EQ(pic.scaleBottom(), -4);

  const std::pair<const char*, const char*> defaults[] = {
      {"Text1", "150"},
      {"Text5", "50"},
      {"Text3", "6"},
      {"Text7", "0"},
      {"Text2", "0"},
      {"Text6", "0"},
      {"Text4", "12"},
      {"Text8", "0"},
      {"Text11", "100"},
      {"Text12", "1"},
      {"Text18", "2"},
      {"Text19", "2"},
      {"Text22", "0,5"},
      {"Text9", "1E-4"},
      {"Text10", "20"},
      {"Option5", "on"},
      {"Option3", "on"},
      {"Check3", "off"},
      {"Check8", "off"},
      {"Check9", "off"},
      {"Check1", "on"},
      {"Check6", "on"},
      {"Check4", "off"},
      {"Check5", "off"},
      {"Frame3", "потенциалы"},
      {"Frame1", "   при этом использовать потенциалы"},
      {"Command9", "Начать эксперимент"},
  };
  for (const auto& [control, value] : defaults) {
    EXPECT_EQ(text(std::string("Form9.") + control), value) << control;
  }
  auto* f9 = app.find<doppler::Form9>("Form9");
  EXPECT_EQ(f9->Option1.caption(), "OTO2");
  for (const char* box : {"Text1", "Text5", "Text3", "Text7", "Text2", "Text6", "Text4", "Text8",
                          "Text11", "Text12", "Text18", "Text19", "Text22", "Text9", "Text10"}) {
    EXPECT_FALSE(f9->find(box)->toolTip().empty()) << box;
  }
  EXPECT_TRUE(app.find("Form1")->find("Command17")->isEnabled());
}

// The defaults: the source passes below the receiver; the run ends after 20 boundaries, each
// with the path of its signal drawn, and the frequencies of the last period are those of the
// classical formula for the angles shown.
TEST_F(Form9Test, DefaultRunRecordsTwentyBoundaries) {
  coarse();
  run({"click Form9.Command9"});
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_EQ(text("Form9.Text20"), "19");
  EXPECT_EQ(text("Form9.Text13"), "0");
  EXPECT_EQ(text("Form9.Text27"), "1");
  EXPECT_EQ(text("Form9.Text33"), "1");
  EXPECT_EQ(text("Form9.Text21"), "0");
  const double deg = 3.14159265358979 / 180;
  auto classical = [&](const char* q1, const char* q2) {
    return 0.5 * (1 - std::cos(number(q1) * deg) * 6 / 20) /
           (1 - std::cos(number(q2) * deg) * 12 / 20);
  };
  EXPECT_NEAR(number("Form9.Text37"), classical("Form9.Text39", "Form9.Text41"), 1e-12);
  EXPECT_NEAR(number("Form9.Text38"), classical("Form9.Text40", "Form9.Text42"), 1e-12);
  EXPECT_NEAR(number("Form9.Text44"), (number("Form9.Text37") + number("Form9.Text38")) / 2, 1e-14);
  EXPECT_EQ(opsOf(Kind::Line, ui::RGB(250, 0, 0)).size(), 20u);
}

TEST_F(Form9Test, TextThatIsNoNumberFailsTheStartInEveryBox) {
  const char* boxes[] = {"Form9.Text1",  "Form9.Text5",  "Form9.Text3",  "Form9.Text7",
                         "Form9.Text2",  "Form9.Text6",  "Form9.Text4",  "Form9.Text8",
                         "Form1.Text12", "Form1.Text19", "Form1.Text18", "Form1.Text1",
                         "Form1.Text27", "Form9.Text11", "Form9.Text12", "Form9.Text18",
                         "Form9.Text19", "Form9.Text9",  "Form9.Text10", "Form9.Text22"};
  for (const char* box : boxes) {
    const std::string was = text(box);
    P.T = 123;
    run({std::string("set ") + box + " 1,2,3", "click Form9.Command9"});
    EXPECT_EQ(takeMessages(), kBadData) << box;
    EXPECT_EQ(P.T, 123) << box;
    EXPECT_EQ(text("Form9.Text20"), "") << box;
    run({std::string("set ") + box + " " + was});
  }
}

TEST_F(Form9Test, LorentzLawRefusesASourceMovingAcross) {
  run({"select Form9.Option7", "set Form9.Text8 1", "click Form9.Command9"});
  EXPECT_EQ(takeMessages(), (Messages{{" Преобразования Лоренца нельзя  \r\n"
                                       "использовать, если задана VY2",
                                       "Vornel"}}));
  EXPECT_EQ(text("Form9.Text20"), "0");
  EXPECT_EQ(text("Form9.Text13"), "");
}

TEST_F(Form9Test, FailuresOfTheRun) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"source as fast as the potential, retarded from it",
       {"set Form9.Text4 20", "check Form9.Check3 on", "select Form9.Option2"}},
      {"coincident bodies at rest",
       {"set Form9.Text1 0", "set Form9.Text5 0", "set Form9.Text3 0", "set Form9.Text4 0"}},
      {"receiver of no strength", {"set Form9.Text12 0"}},
      {"length scale 0", {"set Form1.Text19 0"}},
  };
  for (const Case& c : cases) {
    WindowTest::run({"close Form9", "open Form9"});
    for (const std::string& line : c.lines) WindowTest::run({line});
    WindowTest::run({"click Form9.Command9"});
    EXPECT_EQ(takeMessages(), kSolveFailed) << c.name;
  }
}

// Closing the window, or every window, during a run ends it without a word, and the report of
// a closed window is not written.
TEST_F(Form9Test, ClosingTheWindowsDuringARunEndsItSilently) {
  run({"check Form9.Check5 on"});
  app.onYield = [&] { run({"close Form9"}); };
  run({"click Form9.Command9"});
  EXPECT_EQ(app.find("Form9"), nullptr);
  EXPECT_EQ(report()->report().texts().size(), 2u);  // the header only
  EXPECT_TRUE(takeMessages().empty());

  run({"open Form9"});
  app.onYield = [&] { app.closeAll(); };
  run({"click Form9.Command9"});
  EXPECT_FALSE(app.anyOpen());
  EXPECT_TRUE(takeMessages().empty());
}

// The Liénard-Wiechert law retards by itself: the check box is cleared, and what is recorded
// and shown is the present, with no retardation time.
TEST_F(Form9Test, LienardWiechertClearsTheRetardationBoxAndRecordsThePresent) {
  coarse();
  run({"select Form9.Option6", "check Form9.Check3 on", "check Form9.Check1 off", "answer no",
       "click Form9.Command9"});
  EXPECT_EQ(takeMessages(), (Messages{{"ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ", "Tarvik"}}));
  EXPECT_EQ(text("Form9.Check3"), "off");
  EXPECT_EQ(text("Form9.Text21"), "0");
  // The source, at 12 m/s from the origin, where it is at the boundary.
  EXPECT_NEAR(number("Form9.Text29"), 12 * number("Form9.Text15"), 1e-9);
  EXPECT_EQ(number("Form9.Text15"), number("Form9.Text16"));
}

// Without "Auto" each boundary asks whether to go on; No ends the run, Continue goes on from
// there with the records kept. Continue reads only the steps per output, and says so when
// that is no number.
TEST_F(Form9Test, QuestionsStopAndContinue) {
  coarse();
  run({"check Form9.Check1 off", "answer yes", "answer no", "click Form9.Command9"});
  EXPECT_EQ(takeMessages().size(), 2u);
  EXPECT_EQ(text("Form9.Text20"), "1");
  const double T = P.T;

  run({"set Form9.Text10 много", "click Form9.Command3"});
  EXPECT_EQ(takeMessages(), kBadData);
  EXPECT_EQ(P.T, T);

  run({"set Form9.Text10 20", "answer no", "click Form9.Command3"});
  EXPECT_EQ(takeMessages().size(), 1u);
  EXPECT_EQ(text("Form9.Text20"), "2");
  EXPECT_GT(P.T, T);
}

// Retarded from the source, the animation plots its strength at the time it was emitted and
// the retardation time itself; both follow from the geometry alone.
TEST_F(Form9Test, AnimationPlotsTheStrengthWhenItWasEmitted) {
  run({"check Form9.Check3 on", "select Form9.Option2", "check Form9.Check4 on", "stop-after 20",
       "click Form9.Command9"});
  ASSERT_TRUE(takeMessages().empty());
  // The receiver at (150 + 6 t, 50), the source at 12 t on the x axis; the potential left the
  // source s earlier: (150 + 6 t - 12 (t - s))^2 + 50^2 = (20 s)^2.
  const double t = P.T;
  const double d = 150 + 6 * t - 12 * t;
  const double a = 400 - 144, b = -2 * d * 12, c = -(d * d + 2500);
  const double s = (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a);
  const double emitted = t - s;

  const std::vector<ui::DrawOp> ops = takeOps();
  auto find = [&](ui::Color col) -> const ui::DrawOp* {
    for (const ui::DrawOp& op : ops) {
      if (op.kind == Kind::Point && op.color == col) return &op;
    }
    return nullptr;
  };
  const ui::DrawOp* strength = find(ui::RGB(0, 250, 0));
  const ui::DrawOp* above = find(ui::RGB(250, 0, 0));
  const ui::DrawOp* delay = find(ui::RGB(250, 0, 250));
  ASSERT_TRUE(strength && above && delay);
  const double m2 = 2 * std::sin(emitted * 3.14159265358979) + 2;
  EXPECT_NEAR(strength->x1, emitted / 1.25, 1e-9);
  EXPECT_NEAR(strength->y1, m2 / 2 - 3, 1e-9);
  EXPECT_NEAR(above->x1, t / 1.25, 1e-12);
  EXPECT_NEAR(above->y1, m2 / 2 + 4, 1e-9);
  EXPECT_NEAR(delay->y1, s, 1e-9);
}

// The report window follows its check box; three boundaries report period 1 only, with the
// table below it; a full run reports 18 periods and the scroll bar reaches the table.
TEST_F(Form9Test, ReportWindowHeaderBodyAndScrolling) {
  coarse();
  run({"check Form9.Check5 on"});
  doppler::Form4* f4 = report();
  ASSERT_NE(f4, nullptr);
  EXPECT_EQ(text("Form4"), "Vornel1     form 4        Отчет");
  EXPECT_EQ(f4->vsbScroll.minimum(), 0);
  EXPECT_EQ(f4->vsbScroll.maximum(), 2000);
  EXPECT_EQ(f4->vsbScroll.smallStep(), 2);
  EXPECT_EQ(f4->vsbScroll.largeStep(), 20);
  EXPECT_EQ(f4->report().heightPx(), 16383);
  EXPECT_EQ(f4->report().scaleTop(), 600);
  EXPECT_EQ(f4->report().scaleRight(), 10);
  f4->vsbScroll.setValue(120);
  EXPECT_EQ(f4->picMain.widget()->y(), -120);

  run({"check Form9.Check1 off", "answer yes", "answer yes", "answer no", "click Form9.Command9"});
  takeMessages();
  const std::vector<ui::DrawnText>& texts = f4->report().texts();
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].y, 599.9);
  EXPECT_EQ(texts[1].y, 599.3);
  EXPECT_EQ(texts[2].y, 593);
  EXPECT_EQ(texts[2].text.rfind("             обрабатываем сигналы условного периода № 1", 0), 0u);
  EXPECT_EQ(texts[3].y, 585);

  run({"check Form9.Check1 on", "click Form9.Command9"});
  ASSERT_EQ(f4->report().texts().size(), 2u + 18 + 1);
  // The table's last line, 19 lines below its top, within reach of the scroll bar.
  const double tableTop = (600 - (601 - 8 * 19)) * 16383 / 600.0;
  EXPECT_GT(f4->vsbScroll.maximum() + f4->picBox.heightPx(), tableTop + 19 * 10);

  run({"close Form4"});
  EXPECT_EQ(text("Form9.Check5"), "off");
  run({"check Form9.Check5 on", "check Form9.Check5 off"});
  EXPECT_EQ(report(), nullptr);
}

// Stopped ("Нет") and continued, the run writes its body again: the report then holds the
// header and the new body once, not the new body over the old one and its table.
TEST_F(Form9Test, AReportWrittenAgainAfterContinueReplacesTheOldBody) {
  coarse();
  run({"check Form9.Check5 on", "check Form9.Check1 off", "answer yes", "answer yes", "answer no",
       "click Form9.Command9"});
  takeMessages();
  doppler::Form4* f4 = report();
  ASSERT_EQ(f4->report().texts().size(), 2u + 1 + 1);

  run({"check Form9.Check1 on", "click Form9.Command3"});
  ASSERT_TRUE(takeMessages().empty());
  const std::vector<ui::DrawnText>& texts = f4->report().texts();
  ASSERT_EQ(texts.size(), 2u + 18 + 1);
  EXPECT_EQ(texts[0].y, 599.9);
  EXPECT_EQ(texts[1].y, 599.3);
  for (int k = 1; k <= 18; ++k) EXPECT_EQ(texts[std::size_t(k + 1)].y, 600 - 7 * k);
  EXPECT_EQ(texts.back().y, 601 - 8 * 19);
  EXPECT_EQ(texts.back().text.rfind("№ периода", 0), 0u);
}

TEST_F(Form9Test, GraphEmptyObservedAndCalculated) {
  run({"click Form9.Command14"});
  const ui::Canvas& pic = app.picture();
  EXPECT_EQ(pic.scaleLeft(), -21);
  EXPECT_EQ(pic.scaleTop(), 17);
  EXPECT_EQ(pic.scaleRight(), 20);
  EXPECT_EQ(pic.scaleBottom(), -1);
  ASSERT_EQ(pic.texts().size(), 19u + 21u);
  EXPECT_EQ(pic.texts()[1].text, "0,1");
  EXPECT_EQ(pic.texts()[1].y, 1.5);
  EXPECT_EQ(pic.texts()[19].text, " 0");
  EXPECT_EQ(pic.texts()[20].text, " 9");
  EXPECT_EQ(pic.texts()[39].text, " 180");
  takeOps();

  // Before any run nothing is observed.
  run({"click Form9.Command7"});
  EXPECT_TRUE(opsOf(Kind::Circle, ui::RGB(0, 0, 250)).empty());

  coarse();
  run({"click Form9.Command9", "click Form9.Command14"});
  takeOps();
  run({"click Form9.Command7"});
  const std::vector<ui::DrawOp> observed = takeOps();
  EXPECT_EQ(std::count_if(observed.begin(), observed.end(),
                          [](const ui::DrawOp& op) { return op.kind == Kind::Circle; }),
            19);
  EXPECT_EQ(std::count_if(observed.begin(), observed.end(),
                          [](const ui::DrawOp& op) { return op.kind == Kind::Line; }),
            18);

  run({"click Form9.Command18"});
  const std::vector<ui::DrawOp> red = opsOf(Kind::Point, ui::RGB(250, 0, 0));
  ASSERT_EQ(red.size(), 5000u);
  EXPECT_DOUBLE_EQ(red.front().x1, -20);
  EXPECT_DOUBLE_EQ(red.front().y1, 17.5);
  EXPECT_NEAR(red.back().y1, 8.125, 1e-6);
  run({"select Form9.Option7", "click Form9.Command18"});
  EXPECT_EQ(opsOf(Kind::Point, ui::RGB(0, 220, 0)).size(), 5000u);
  EXPECT_TRUE(takeMessages().empty());
}

TEST_F(Form9Test, GraphFailures) {
  run({"set Form1.Text1 ноль", "click Form9.Command14"});
  EXPECT_EQ(takeMessages(), (Messages{{"Введите правильно данные", "Vornel"}}));

  coarse();
  run({"set Form1.Text1 0,1", "click Form9.Command9", "set Form1.Text1 0", "click Form9.Command5",
       "click Form9.Command7", "click Form9.Command18"});
  EXPECT_EQ(takeMessages(),
            (Messages{{"Ошибка решения", "Vornel"}, {"Ошибка решения", "Tarvik9"}}));
}

}  // namespace
