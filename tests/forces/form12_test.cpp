/*
 * Tests the Form12 window through the WindowTest harness: each test drives it with scripted
 * commands (open, set, check, select, click), then reads back control texts, the shared program
 * state P and its forces part S, the queued messages and the drawn texts. The fixture opens Form12
 * and drains what opening produced, so each test sees only the effects of its own commands. The
 * tests cover the opened layout and defaults, the launcher resetting Pi, Command7 restoring the
 * default scenario, the circular set-up on either axis, conversion to real values with its six
 * drawn lines, and bad input stopping an operation with a single message.
 */
#include <cmath>
#include <string>
#include <vector>

#include "core/numtext.h"
#include "forces/form12.h"
#include "support/window_test.h"

namespace {

// The one message a failed read of any box produces; tests compare the whole message list with a
// vector holding just this, so a duplicate message would also fail.
const core::Message kBadInput{"Введите правильно данные", "Vornel"};

class Form12Test : public testsupport::WindowTest {
 protected:
  // Opening draws and may queue messages; draining both here keeps later takeOps and takeMessages
  // calls limited to what a test itself caused.
  Form12Test() {
    run({"open Form12"});
    takeOps();
    takeMessages();
  }

  // A reference into the fixture's program, so S.x and P.forces.x name the same value.
  core::ForcesState& S = P.forces;
};

TEST_F(Form12Test, OpensWithItsScalesGridAndDefaults) {
  EXPECT_EQ(text("Form12"), "Vornel1       Потенциалы и силы         form12  ");
  // Decimal values are shown with a comma separator, so they are compared as the exact strings the
  // window writes.
  const char* scales[][2] = {{"Form1.Text18", "1"},   {"Form1.Text19", "10"},
                             {"Form1.Text27", "0,5"}, {"Form1.Text57", "0,2"},
                             {"Form1.Text1", "0,1"},  {"Form1.Text2", "0,2"},
                             {"Form1.Text12", "20"}};
  // Streaming the box name into the failure makes a mismatch say which control was wrong.
  for (const auto& [box, shown] : scales) EXPECT_EQ(text(box), shown) << box;
  EXPECT_DOUBLE_EQ(app.picture().scaleLeft(), -2);
  EXPECT_DOUBLE_EQ(app.picture().scaleTop(), 21);

  const char* defaults[][2] = {
      {"Text1", "100"},   {"Text5", "100"},   {"Text3", "6"},     {"Text54", "0"},
      {"Text2", "0"},     {"Text6", "50"},    {"Text4", "12"},    {"Text55", "0"},
      {"Text49", "20"},   {"Text80", "1"},    {"Text76", "1"},    {"Text81", "100"},
      {"Text16", "0"},    {"Text40", "-300"}, {"Text12", "0"},    {"Text28", "0"},
      {"Text9", "0,001"}, {"Text10", "100"},  {"Text15", "10"},   {"Text20", "2"},
      {"Text27", "50"},   {"Text43", "1"},    {"Text44", "1"},    {"Text19", "0,000047"},
      {"Text31", "100"},  {"Text42", "1"},    {"Text62", "0,02"}, {"Text82", "2"},
      {"Text41", "50"},   {"Text17", ""},     {"Text22", ""},
  };
  for (const auto& [control, shown] : defaults) {
    EXPECT_EQ(text(std::string("Form12.") + control), shown) << control;
  }

  const char* captions[][2] = {
      {"Frame1", "расчет сил производить по потенциалам"},
      {"Option1", "Ньютон"},
      {"Option2", "Ньютон + DX2"},
      {"Option7", "Холл"},
      {"Option16", "Лоренц"},
      {"Option3", "Лиенар-Вихерт"},
      {"Option4", "ОТО №"},
      {"Frame2", "преобразования"},
      {"Option5", "Галилея"},
      {"Option6", "Лоренца"},
      {"Frame3", "если круговое движение"},
      {"Option14", "VX1=VX2=0"},
      {"Option19", "VY1=VY2=0"},
      {"Frame4", "согласовать в СТО время по"},
      {"Option9", "T1"},
      {"Option10", "T2"},
      {"Option11", "T=0"},
      {"Option12", "нет"},
      {"Frame5", ""},
      {"Option8", "В1913+16"},
      {"Option13", "Меркурий"},
      {"Option15", "луч"},
      {"Option20", "гр. маневр"},
      {"Frame6", "поле от m3"},
      {"Option17", "плоское"},
      {"Option18", "сфера"},
      {"Frame8", "параметры орбиты m2 определять относительно"},
      {"Option26", "ЦМ системы"},
      {"Option27", "m1"},
      {"Command7", "Задать исходные данные"},
      {"Command1", "Начать эксперимент"},
      {"Command10", "Выполнить тест"},
      {"Command6", "Начать эксперимент в ИСО с данными заданными в АСО"},
      {"Command8", "Нарисовать ежик напряженности от воздействия m1 на m2"},
      {"Command5", "Очистить рисунок"},
      {"Command2", "Остановить"},
      {"Command3", "Продолжить"},
      {"Command4", "сделать NC0 шагов="},
      {"Command16", "Закрыть форму"},
      {"Label16", "FX21"},
      {"Label17", "FY21"},
      {"Label22", "Q1"},
      {"Label23", "Q2"},
      {"Label29", "R21"},
      {"Label27", "Q31"},
  };
  auto* f = app.find<forces::Form12>("Form12");
  ASSERT_NE(f, nullptr);
  for (const auto& [control, shown] : captions) {
    const ui::Control* c = f->find(control);
    ASSERT_NE(c, nullptr) << control;
    // Option buttons, check boxes and command buttons expose a caption; frames and labels fall
    // back to describe(), which for Frame5 is the empty string.
    const auto* p = dynamic_cast<const ui::Pressable*>(c);
    EXPECT_EQ(p != nullptr ? p->caption() : c->describe(), shown) << control;
  }
  EXPECT_EQ(f->Check22.caption(), "для DX2 брать средние за N шагов ускорения А и делать");
  EXPECT_EQ(f->Check3.caption(),
            "+ преобразовать координаты и скорости для наблюдения их из ИСО при VXiso=");
  EXPECT_EQ(f->Check33.caption(), "+ анализ ");
  EXPECT_EQ(f->Check18.caption(), "+ A ");

  // Selected options and checked boxes: the marked defaults, nothing else.
  for (const char* on : {"Option1", "Option5", "Option14", "Option10", "Option8", "Option17",
                         "Option26", "Check1", "Check5", "Check20", "Check19"}) {
    // Option buttons and check boxes report their state as the text "on" or "off".
    EXPECT_EQ(text(std::string("Form12.") + on), "on") << on;
  }
  for (const char* off :
       {"Option2", "Option4", "Option19", "Option12", "Option18", "Option27", "Check12", "Check26",
        "Check8",  "Check4",  "Check3",   "Check13",  "Check7",   "Check37",  "Check23", "Check22",
        "Check17", "Check27", "Check33",  "Check9",   "Check6",   "Check11",  "Check21", "Check24",
        "Check35", "Check29", "Check14",  "Check15",  "Check30",  "Check16",  "Check28", "Check31",
        "Check32", "Check2",  "Check18",  "Check25",  "Check36",  "Check10"}) {
    EXPECT_EQ(text(std::string("Form12.") + off), "off") << off;
  }

  // The model holds the default scenario.
  EXPECT_EQ(S.m01, 20);
  EXPECT_EQ(S.K, 100);
  // Vs2 holds Vs squared: with the default Vs of 20, 20 * 20 = 400.
  EXPECT_EQ(P.Vs2, 400);
  EXPECT_EQ(P.X(1), 100);
  // The default bodies lie 100 apart in x and 50 in y, so R12 = hypot(100, 50) ≈ 111.80.
  EXPECT_DOUBLE_EQ(S.R12, std::hypot(100, 50));
  EXPECT_DOUBLE_EQ(P.V(2), 12);
}

TEST_F(Form12Test, EveryInputBoxSaysWhatItHolds) {
  auto* f = app.find<forces::Form12>("Form12");
  for (const char* name :
       {"Text1",  "Text5",  "Text3",  "Text54", "Text2",  "Text6",  "Text4",  "Text55",
        "Text49", "Text80", "Text76", "Text81", "Text16", "Text40", "Text12", "Text28",
        "Text9",  "Text10", "Text15", "Text20", "Text27", "Text43", "Text44", "Text19",
        "Text31", "Text42", "Text62", "Text82", "Text41"}) {
    const ui::Control* c = f->find(name);
    ASSERT_NE(c, nullptr) << name;
    // Each of the 29 boxes listed must carry a non-empty tool tip.
    EXPECT_NE(c->toolTip(), "") << name;
  }
}

TEST_F(Form12Test, LauncherOpensItAndItSetsTheLongPiAgain) {
  run({"close Form12", "open Form11"});
  // Form11 sets the short value of Pi; exact equality works because both sides come from the same
  // literal.
  ASSERT_EQ(P.Pi, 3.141592654);
  run({"click Form1.Command19"});
  ASSERT_NE(app.find("Form12"), nullptr);
  EXPECT_EQ(P.Pi, 3.14159265358979);
  EXPECT_EQ(P.RadToDeg, 180 / 3.14159265358979);
}

TEST_F(Form12Test, SetInitialDataRestoresTheDefaultScenario) {
  // Both Form12 boxes and Form1 scale boxes are changed, so the checks below show that Command7
  // resets both windows.
  run({"set Form12.Text1 7", "set Form12.Text49 3", "set Form12.Text40 5", "set Form1.Text12 30",
       "set Form1.Text19 2", "click Form12.Command7"});
  EXPECT_EQ(text("Form12.Text1"), "100");
  EXPECT_EQ(text("Form12.Text49"), "20");
  EXPECT_EQ(text("Form12.Text40"), "-300");
  EXPECT_EQ(text("Form1.Text12"), "20");
  EXPECT_EQ(text("Form1.Text19"), "10");
  EXPECT_EQ(P.X(1), 100);
  EXPECT_EQ(P.Vs, 20);
  EXPECT_EQ(P.ML, 10);
  EXPECT_TRUE(takeMessages().empty());
}

TEST_F(Form12Test, CircularSetUpOnEitherAxis) {
  // Text1 is set to 7 only to show that the circular set-up overwrites it.
  run({"check Form12.Check12 on", "set Form12.Text1 7", "click Form12.Command7"});
  // With m1 = 20 and m2 = 1, body 2 sits on a 50 m circle and body 1 on 50 * 1 / 20 = 2.5 m, on
  // the opposite side of the centre of mass.
  EXPECT_EQ(P.X(1), -2.5);
  EXPECT_EQ(P.X(2), 50);
  EXPECT_EQ(P.Y(1), 0);
  EXPECT_EQ(P.Y(2), 0);
  EXPECT_EQ(P.VX(1), 0);
  EXPECT_EQ(P.VX(2), 0);
  // Body 1 moves at -VY(2) / 20 = -0.30117 and both share the angular speed VY(2) / 50 = 0.12047.
  EXPECT_DOUBLE_EQ(P.VY(2), 6.023386019368342);
  EXPECT_DOUBLE_EQ(P.VY(1), -0.3011693009684171);
  EXPECT_DOUBLE_EQ(P.DZ(41), 0.12046772038736683);
  EXPECT_DOUBLE_EQ(P.DZ(42), 0.12046772038736683);
  EXPECT_EQ(S.R(41), 2.5);
  EXPECT_EQ(text("Form12.Text1"), "-2,5");
  EXPECT_EQ(text("Form12.Text55"), core::formatGeneral(P.VY(2)));
  EXPECT_EQ(S.Law, 1);

  // Both circle counter-clockwise about the centre of mass: the momentum is zero.
  run({"select Form12.Option19", "set Form12.Text44 2", "click Form12.Command7"});
  // On the y axis the layout turns: body 1 at +2.5 and body 2 at -50, with the speeds now along x.
  EXPECT_EQ(P.Y(1), 2.5);
  EXPECT_EQ(P.Y(2), -50);
  EXPECT_EQ(P.X(1), 0);
  EXPECT_DOUBLE_EQ(P.VX(2), 6.023386019368342);  // the factors were reset to 1 first
  // 20 * VX(1) + 1 * VX(2) must cancel, which holds only if VX(1) = -VX(2) / 20.
  EXPECT_DOUBLE_EQ(S.m1 * P.VX(1) + S.m2 * P.VX(2), 0);
  EXPECT_DOUBLE_EQ(P.DZ(42), P.VX(2) / 50);
}

TEST_F(Form12Test, ConversionToRealValuesWithItsSixLines) {
  run({"check Form12.Check26 on", "click Form12.Command7"});
  // Vs grows from 20 to 3e8, a factor of 1.5e7, and the same factor scales lengths and velocities:
  // X1 = 100 * 1.5e7 = 1.5e9, Y2 = 50 * 1.5e7 = 7.5e8, VX2 = 12 * 1.5e7 = 1.8e8.
  EXPECT_EQ(S.Kxx, 15000000);
  EXPECT_DOUBLE_EQ(S.Kmm, 5.059970014992504e+33);
  EXPECT_EQ(P.Vs, 3e8);
  // 1e-12 * 66.7 is the gravitational constant 6.67e-11, written so that it matches the product
  // bit for bit.
  EXPECT_EQ(S.K, 1e-12 * 66.7);
  EXPECT_EQ(P.X(1), 1.5e9);
  EXPECT_EQ(P.Y(2), 7.5e8);
  EXPECT_EQ(P.VX(2), 1.8e8);
  EXPECT_DOUBLE_EQ(S.m1, 20 * 5.059970014992504e+33);
  // The scale of lengths follows the radius typed for the orbit (50 m, as its scale is made
  // for): 10 m per cm grow by Kxx.
  EXPECT_EQ(P.ML, 1.5e8);
  EXPECT_EQ(P.MV, 0.2 * 1.5e7);
  // The boxes keep the typed model.
  EXPECT_EQ(text("Form12.Text1"), "100");

  // The six lines follow the grid's labels.
  const std::vector<ui::DrawnText>& all = app.picture().texts();
  ASSERT_GE(all.size(), 6u);
  // Only the last six drawn texts belong to this press; earlier texts come from opening the
  // window.
  const std::vector<ui::DrawnText> t(all.end() - 6, all.end());
  EXPECT_EQ(t[0].x, 31);
  EXPECT_EQ(t[0].y, 20.8);
  EXPECT_EQ(t[0].text, "     G= 6,67E-11     Vs= 300000000");
  const double Kmm = 5.059970014992504e+33;
  auto g = [](double v) { return core::formatGeneral(v); };
  EXPECT_EQ(t[1].text,
            "  m1= " + g(20 * Kmm) + "     m2= " + g(Kmm) +
                "                                   Kvv, Kxx= 15000000     Kmm= " + g(Kmm));
  EXPECT_EQ(t[2].text, "  V1= 90000000     V2= 180000000");
  EXPECT_EQ(t[2].y, 18.8);
  EXPECT_EQ(t[3].x, 23);
  // MF works out as Kmm^2 * 0.5 * G / Kxx^2, where 2.25e14 = (1.5e7)^2.
  EXPECT_EQ(t[3].text, "     ML= 150000000     MF= " + g(Kmm * Kmm * 0.5 * 6.67e-11 / 2.25e14) +
                           "     MV= 3000000");
  EXPECT_EQ(t[4].text, "  X1= 1500000000     X2= 0     Y1= 1500000000     Y2= 750000000");
  EXPECT_EQ(t[5].text,
            "  R0= 750000000     R12= " + core::formatGeneral(std::hypot(100, 50) * 1.5e7));
  EXPECT_EQ(t[5].y, 16.8);

  // A second press converts the freshly read boxes again: nothing compounds.
  run({"click Form12.Command7"});
  // Unchanged values show that the conversion starts from the box values each time, not from the
  // already converted state.
  EXPECT_EQ(P.X(1), 1.5e9);
  EXPECT_DOUBLE_EQ(S.m1, 20 * 5.059970014992504e+33);
  EXPECT_EQ(P.ML, 1.5e8);
}

TEST_F(Form12Test, BadInputStopsTheOperationWhereItFailed) {
  // Text28 is read after Text1 is rewritten, so the default 100 is already back in the box when
  // the bad value stops the operation.
  run({"set Form12.Text28 abc", "set Form12.Text1 7", "click Form12.Command7"});
  EXPECT_EQ(takeMessages(), std::vector<core::Message>{kBadInput});
  // Written before the failing read: the default scenario and what was read before VXiso.
  EXPECT_EQ(text("Form12.Text1"), "100");
  EXPECT_EQ(P.X(1), 100);

  // m1 = 0 divides by zero in the circular set-up: the radii set before it stay.
  run({"set Form12.Text28 0", "check Form12.Check12 on", "set Form12.Text49 0",
       "set Form12.Text27 40", "click Form12.Command7"});
  // Text49 = 0 sets m1 to zero; Text27 gives the radius 40, which is stored before the division
  // fails.
  EXPECT_EQ(takeMessages(), std::vector<core::Message>{kBadInput});
  EXPECT_EQ(S.R(42), 40);
  EXPECT_EQ(text("Form12.Text1"), "100");

  // A version number that is no number, read for the circular set-up.
  run({"set Form12.Text49 20", "select Form12.Option4", "set Form12.Text20 x",
       "click Form12.Command7"});
  // The version number is read only when Option4 is selected, so the bad Text20 fails here and
  // yields exactly one message.
  EXPECT_EQ(takeMessages(), std::vector<core::Message>{kBadInput});
}

}  // namespace
