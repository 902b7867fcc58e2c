#include "forces/drawing.h"

#include <cmath>

#include "core/tr.h"
#include "forces/analysis.h"
#include "forces/laws.h"

namespace forces {

namespace {

using ui::RGB;

// The colour of the points for the number typed beside "цвет точек №".
ui::Color dotColour(int n) {
  switch (n) {
    case 0:
      return ui::kWhite;
    case 2:
      return RGB(0, 0, 255);
    case 3:
      return RGB(255, 0, 0);
    case 4:
      return RGB(128, 128, 255);
    case 5:
      return RGB(192, 192, 0);
    default:
      return ui::kBlack;
  }
}

class Drawing {
 public:
  Drawing(ui::Canvas& pic, core::Program& P) : pic(pic), P(P), S(P.forces) {}

  // A model point on the drawing.
  double px(double x) const { return x / P.ML + P.X0; }
  double py(double y) const { return y / P.ML + P.Y0; }
  // A quantity against the time of the output.
  void plot(double value, double scale, ui::Color c) {
    pic.point(P.Tout / P.MT, value / scale + P.Y0, c);
  }
  // A point of a body, outlined and filled in one colour.
  void dot(double x, double y, ui::Color c) {
    pic.setFillColor(c);
    pic.circle(x, y, S.DotDiam, c);
  }

  void plotsByLaw(const DrawOptions& o);
  void body3();
  void bodies(const DrawOptions& o);
  void relative(const DrawOptions& o);
  void remember();
  void report(const DrawOptions& o);
  void plots(const DrawOptions& o);

  ui::Canvas& pic;
  core::Program& P;
  core::ForcesState& S;
};

// One law's plots of F21, F12 and the distance, in its colours.
struct LawColours {
  ui::Color f21, f12, r21, r12, dot;
  bool retarded;  // the distance is drawn for both retarded positions
};

void Drawing::plotsByLaw(const DrawOptions& o) {
  S.DotCol = 0;
  auto block = [&](const LawColours& c) {
    if (o.plotF21) plot(S.F(21), P.MF, c.f21);
    if (o.plotF12) plot(S.F(12), P.MF, c.f12);
    if (o.plotR) {
      if (c.retarded) {
        plot(S.R(21), P.ML, c.r21);
        plot(S.R(12), P.ML, c.r12);
      } else {
        plot(S.R12, P.ML, c.r12);
      }
    }
    S.DotCol = static_cast<std::int32_t>(c.dot.value());
  };
  const ui::Color one = ui::kValue1, black = ui::kBlack;
  if (o.newton) block({one, one, one, one, black, false});
  if (o.newtonDX2) {
    block({RGB(0, 0, 160), RGB(0, 0, 255), RGB(0, 0, 160), RGB(0, 0, 255), RGB(0, 0, 255), true});
  }
  if (o.hall) block({one, one, one, one, black, false});
  if (o.lorentz) {
    block({RGB(160, 0, 160), RGB(200, 0, 200), RGB(200, 0, 200), RGB(200, 0, 200),
           RGB(128, 128, 255), false});
  }
  if (o.lienard) {
    block({RGB(180, 0, 0), RGB(255, 0, 0), RGB(180, 0, 0), RGB(255, 0, 0), RGB(255, 0, 0), true});
  }
  if (S.Law == kPostNewton1 || S.Law == kPostNewton2) {
    block(
        {RGB(0, 200, 0), RGB(0, 255, 0), RGB(0, 200, 0), RGB(0, 200, 0), RGB(192, 192, 0), false});
  }
  if (S.Law == kSchwarzschild) {
    block({RGB(0, 130, 0), RGB(0, 170, 0), RGB(0, 200, 0), RGB(0, 200, 0), RGB(0, 192, 0), false});
  }
}

// Body 3 as a point mass: the last circle erased, the new one drawn (outlines: the fill style is
// still transparent here).
void Drawing::body3() {
  pic.circle(px(P.X(34)), py(P.Y(34)), 0.2, ui::kWhite);
  pic.circle(px(P.X(33)), py(P.Y(33)), 0.2, RGB(0, 250, 0));
}

void Drawing::bodies(const DrawOptions& o) {
  const ui::Color c = ui::colorValue(static_cast<std::uint32_t>(S.DotCol));
  if (!o.trajectories) {
    dot(px(S.Xp1), py(S.Yp1), ui::kWhite);
    dot(px(S.Xp2), py(S.Yp2), ui::kWhite);
    if (o.traces) {
      dot(px(P.X(11)), py(P.Y(11)), ui::kWhite);
      dot(px(P.X(22)), py(P.Y(22)), ui::kWhite);
    }
  }
  dot(px(S.Xo1), py(S.Yo1), c);
  dot(px(S.Xo2), py(S.Yo2), c);
  if (o.traces) {
    dot(px(P.X(12)), py(P.Y(12)), c);
    dot(px(P.X(21)), py(P.Y(21)), c);
  }
  if (o.vectors) {
    const double x1 = px(S.Xo1), y1 = py(S.Yo1), x2 = px(S.Xo2), y2 = py(S.Yo2);
    pic.line(x1, y1, x1 + S.FX(21) / P.MF, y1 + S.FY(21) / P.MF, RGB(0, 0, 160));
    pic.line(x2, y2, x2 + S.FX(12) / P.MF, y2 + S.FY(12) / P.MF, RGB(200, 0, 0));
  }
}

// Body 2 about body 1, which sits at the origin of the drawing.
void Drawing::relative(const DrawOptions& o) {
  const ui::Color c = ui::colorValue(static_cast<std::uint32_t>(S.DotCol));
  if (!o.trajectories) {
    dot((S.Xp2 - S.Xp1) / P.ML + P.X0, (S.Yp2 - S.Yp1) / P.ML + P.Y0, ui::kWhite);
  }
  const double x = (S.Xo2 - S.Xo1) / P.ML + P.X0, y = (S.Yo2 - S.Yo1) / P.ML + P.Y0;
  dot(x, y, c);
  if (o.vectors) {
    pic.line(x, y, x + S.FX(12) / P.MF, y + S.FY(12) / P.MF, RGB(0, 0, 160));
    pic.line(P.X0, P.Y0, P.X0 + S.FX(21) / P.MF, P.Y0 + S.FY(21) / P.MF, RGB(200, 0, 0));
  }
}

void Drawing::remember() {
  S.Xp1 = S.Xo1;
  S.Xp2 = S.Xo2;
  S.Yp1 = S.Yo1;
  S.Yp2 = S.Yo2;
  P.X(34) = P.X(33);
  P.Y(34) = P.Y(33);
  P.X(11) = P.X(12);
  P.X(22) = P.X(21);
  P.Y(11) = P.Y(12);
  P.Y(22) = P.Y(21);
  pic.setFillStyle(ui::FillStyle::Transparent);
  pic.setFillColor(ui::kBlack);
}

void Drawing::report(const DrawOptions& o) {
  refreshReport(P);
  // The last report is blanked by a broad stroke in the background colour; and, since a report
  // of another shape may reach beyond it (its lines after the first start at the left edge),
  // so is all that the last report and the new one cover.
  pic.setDrawWidth(55);
  pic.line(1, 19.3, 15, 19.3, pic.background());
  pic.setDrawWidth(1);
  pic.blankForText(0, 21, S.ReportText);
  pic.setForeColor(ui::kBlack);

  const double x = P.Tout / P.MT;
  const ui::Color c = RGB(200, 0, 200);
  if (P.T > P.WorkArray(10)) {
    if (o.pulsar) pic.point(x, S.dAlfaA + P.Y0, c);
    if (o.mercury) pic.point(x, S.dAlfaA * 36000 + P.Y0, c);
  }
  if (o.ray) pic.point(x, S.Defl * 3600 + P.Y0, c);
  if (o.manoeuvre) pic.point(x, P.V(2) / P.MV + P.Y0, c);
  pic.text(0, 21, S.ReportText);
}

void Drawing::plots(const DrawOptions& o) {
  if (o.plotXY) {
    plot(P.X(1), P.ML, RGB(250, 0, 0));
    plot(P.Y(1), P.ML, RGB(0, 200, 0));
    plot(P.X(2), P.ML, RGB(0, 0, 250));
    plot(P.Y(2), P.ML, RGB(0, 0, 0));
  }
  if (o.plotVX) {
    plot(P.VX(1), P.MV, RGB(250, 0, 0));
    plot(P.VX(2), P.MV, RGB(0, 0, 250));
  }
  if (o.plotVY) {
    plot(P.VY(1), P.MV, RGB(0, 200, 0));
    plot(P.VY(2), P.MV, RGB(0, 0, 0));
  }
  if (o.plotAX) {
    plot(S.AX(1), P.MA, RGB(250, 0, 0));
    plot(S.AX(2), P.MA, RGB(0, 0, 250));
  }
  if (o.plotAY) {
    plot(S.AY(1), P.MA, RGB(0, 200, 0));
    plot(S.AY(2), P.MA, RGB(0, 0, 0));
  }
}

}  // namespace

void drawOutput(ui::Canvas& pic, core::Program& P, const DrawOptions& o) {
  Drawing d(pic, P);
  core::ForcesState& S = P.forces;
  if (S.TestKind == 0) d.plotsByLaw(o);
  if (o.body3 && o.sphere && o.drawBody3) d.body3();
  pic.setFillStyle(ui::FillStyle::Solid);
  if (o.colourByNumber) S.DotCol = static_cast<std::int32_t>(dotColour(S.DotNo).value());
  if (!o.relative) {
    d.bodies(o);
  } else {
    d.relative(o);
  }
  d.remember();
  if (S.TestKind > 0) d.report(o);
  if (!(P.V(1) < 0.999 * P.Vs && P.V(2) < 0.999 * P.Vs)) {
    pic.text(1, 2, core::translate("Form12", " Внимание. Скорость тела превысила Vs"));
  }
  d.plots(o);
}

void drawReference(ui::Canvas& pic, const std::string& line) {
  pic.text(22.6, 0.9, line);
}

void drawRgMarks(ui::Canvas& pic, const core::Program& P, int marks, double T) {
  for (int i = 0; i < marks; ++i) pic.line(T / P.MT, 2, T / P.MT, 0, ui::kValue1);
}

}  // namespace forces
