#include "doppler/form7.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/tr.h"

namespace doppler {

namespace {

struct Pt {
  double x, y;
};

constexpr ui::Color kInk = ui::kBlack;
constexpr double kDeg = std::numbers::pi / 180;

// A point at distance r from c in the direction of angle a (degrees, counterclockwise on the
// screen, whose y axis points down).
Pt polar(Pt c, double r, double aDeg) {
  return {c.x + r * std::cos(aDeg * kDeg), c.y - r * std::sin(aDeg * kDeg)};
}

void line(ui::Canvas& c, Pt a, Pt b) {
  c.line(a.x, a.y, b.x, b.y, kInk);
}

void arrow(ui::Canvas& c, Pt a, Pt b) {
  line(c, a, b);
  const double dir = std::atan2(-(b.y - a.y), b.x - a.x) / kDeg;
  line(c, b, polar(b, 9, dir + 180 - 20));
  line(c, b, polar(b, 9, dir + 180 + 20));
}

void dashed(ui::Canvas& c, Pt a, Pt b) {
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  const int dashes = static_cast<int>(len / 8);
  for (int i = 0; i < dashes; i += 1) {
    const double t0 = i * 8 / len, t1 = std::min((i * 8 + 4) / len, 1.0);
    line(c, {a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0},
         {a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1});
  }
}

// An arc marking an angle at c from direction a0 to a1 (degrees).
void arc(ui::Canvas& c, Pt centre, double r, double a0, double a1) {
  const int steps = std::max(4, static_cast<int>(std::abs(a1 - a0) / 4));
  Pt prev = polar(centre, r, a0);
  for (int i = 1; i <= steps; ++i) {
    const Pt next = polar(centre, r, a0 + (a1 - a0) * i / steps);
    line(c, prev, next);
    prev = next;
  }
}

void label(ui::Canvas& c, Pt p, const char* s) {
  c.text(p.x, p.y, s);
}

}  // namespace

void drawTransformScheme(ui::Canvas& c) {
  c.setScale(0, 0, Form7::kWidth, Form7::kHeight);
  c.clear();
  c.setForeColor(kInk);

  // The absolute frame and, shifted from it, the moving one.
  const Pt oAso{26, 352}, oIso{86, 330};
  arrow(c, oAso, {566, oAso.y});
  arrow(c, oAso, {oAso.x, 8});
  label(c, {536, 354}, "Xaso");
  label(c, {oAso.x + 5, 2}, "Yaso");
  arrow(c, oIso, {566, oIso.y});
  arrow(c, oIso, {oIso.x, 8});
  label(c, {536, 333}, "Xiso");
  label(c, {oIso.x + 5, 2}, "Yiso");
  arrow(c, {oIso.x + 6, 316}, {oIso.x + 50, 316});
  label(c, {oIso.x + 8, 298}, "VXiso");

  // The source and the receiver with their coordinates in the moving frame.
  const Pt S{196, 250}, R{396, 132};
  dashed(c, S, {S.x, oIso.y});
  dashed(c, S, {oIso.x, S.y});
  dashed(c, R, {R.x, oIso.y});
  dashed(c, R, {oIso.x, R.y});
  label(c, {S.x - 16, oIso.y + 3}, "X2iso");
  label(c, {R.x - 16, oIso.y + 3}, "X1iso");
  label(c, {oIso.x - 52, S.y - 8}, "Y2iso");
  label(c, {oIso.x - 52, R.y - 8}, "Y1iso");

  // Each body's own axes.
  arrow(c, {S.x - 14, S.y}, {S.x + 116, S.y});
  arrow(c, {S.x, S.y + 14}, {S.x, S.y - 100});
  label(c, {S.x + 104, S.y + 3}, "Xiso2");
  label(c, {S.x - 40, S.y - 108}, "Yiso2");
  arrow(c, {R.x - 14, R.y}, {R.x + 130, R.y});
  arrow(c, {R.x, R.y + 62}, {R.x, R.y - 104});
  label(c, {R.x + 118, R.y + 3}, "Xiso1");
  label(c, {R.x + 5, R.y - 118}, "Yiso1");
  c.circle(S.x, S.y, 4, kInk);
  c.circle(R.x, R.y, 4, kInk);

  // The line of sight from the source through the receiver; the signal travels along it.
  const double q3 = std::atan2(S.y - R.y, R.x - S.x) / kDeg;
  const Pt sightEnd = polar(R, 118, q3);
  arrow(c, S, sightEnd);
  label(c, {sightEnd.x + 4, sightEnd.y - 16}, "Vs");

  // The source's velocity with its components, and its angles.
  const double q20 = 64;
  const Pt v2 = polar(S, 80, q20);
  arrow(c, S, v2);
  dashed(c, v2, {v2.x, S.y});
  dashed(c, v2, {S.x, v2.y});
  label(c, {v2.x + 4, v2.y - 14}, "V2iso");
  label(c, {v2.x - 4, S.y + 3}, "VX2iso");
  label(c, {S.x - 44, v2.y - 7}, "VY2iso");
  arc(c, S, 74, 0, q3);
  label(c, polar(S, 80, q3 / 2 - 4), "Q3");
  arc(c, S, 48, q3, q20);
  label(c, polar(S, 66, 50), "Q2");
  arc(c, S, 24, 0, q20);
  label(c, {S.x - 30, S.y - 28}, "Q20");
  line(c, {S.x - 10, S.y - 18}, polar(S, 24, q20 / 2 + 10));

  // The receiver's velocity, below its x axis, with its components and angles.
  const double q10 = -24;
  const Pt v1 = polar(R, 104, q10);
  arrow(c, R, v1);
  dashed(c, v1, {v1.x, R.y});
  dashed(c, v1, {R.x, v1.y});
  label(c, {v1.x + 4, v1.y - 6}, "V1iso");
  label(c, {v1.x - 20, R.y - 17}, "VX1iso");
  label(c, {R.x - 46, v1.y - 7}, "VY1iso");
  arc(c, R, 34, q10, 0);
  label(c, polar(R, 40, q10 / 2 + 2), "Q10");
  arc(c, R, 60, q10, q3);
  label(c, polar(R, 66, q3 - 6), "Q1");
}

Form7::Form7(ui::App& app)
    : ui::Form(app, "Form7",
               VTR_NOOP("Form7", "Vornel1     Form7        Расчетная схема к эффекту Доплера")) {
  // The texts stay listed so that script mode can show the diagram's labels.
  diagram_.keepTexts(true);
  // Never larger than its diagram; narrower where the screen leaves less room, the diagram
  // then scrolling sideways.
  resize(kWidth, kHeight);
  setMaximumSize(kWidth, kHeight);
}

void Form7::load() {
  drawTransformScheme(diagram_);
}

}  // namespace doppler
