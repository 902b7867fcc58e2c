#include "forces/known_values.h"

#include <cmath>

#include "core/numtext.h"
#include "core/tr.h"
#include "forces/analysis.h"
#include "forces/reference_tests.h"

namespace forces {

namespace {

const char* const kBreak = "\r\n";

std::string cut(double v, double factor) {
  return core::formatGeneral(core::cutTo(core::checkedValue(v, "report"), factor));
}

// Observed advance of the periastron of the binary pulsar B1913+16: 4.226598(5) degrees per
// year (J. M. Weisberg, D. J. Nice, J. H. Taylor, ApJ 722 (2010) 1030, table 3).
constexpr double kPulsarObserved = 4.2266;

// The relativistic part of the turning of Mercury's perihelion, the part the other planets do
// not explain: 42.98″ per century, borne out by the planetary ephemerides to about a tenth of a
// per cent (C. M. Will, Living Rev. Relativity 17 (2014) 4, section 3.5). Our model has no
// other planets, so this is all it should show.
constexpr double kMercuryObservedPerTenYears = 4.298;

}  // namespace

std::string orbitReportEnd(const ApsisFit& apsides, bool pulsar, bool mercury) {
  std::string r;
  if (pulsar) {
    r += kBreak + core::translate("Form12", " между шагами: dAlfaA= ") +
         cut(apsides.rate(), 10000) + core::translate("Form12", " градусов за год") + kBreak +
         core::translate("Form12", " наблюдения: ") + cut(kPulsarObserved, 10000) +
         core::translate("Form12", " градусов за год (Weisberg 2010)");
  }
  if (mercury) {
    r += kBreak + core::translate("Form12", " между шагами: dAlfaA= ") +
         cut(apsides.rate() * 36000, 10000) + core::translate("Form12", " угл.сек за 10 лет") +
         kBreak + core::translate("Form12", " наблюдения: ") +
         cut(kMercuryObservedPerTenYears, 1000) +
         core::translate("Form12", " угл.сек за 10 лет (Will 2014)");
  }
  return r;
}

// With u = 1/r and the angle psi from the line to the closest approach, a test body in the
// Schwarzschild field obeys u'' + u = G M / L^2 + 3 m u^2 (m = G M / c^2, L its angular
// momentum per unit mass over proper time; Newton's law has the first term only, with L = b v).
// Started at u = 1/b, u' = 0, the straight line u0 = cos(psi) / b is corrected to first order by
// u1 = A (1 - cos psi) + m / b^2 (2 - cos^2 psi - cos psi), with A = G M / (b v)^2 for Newton
// and A = G M (1 - v^2/c^2) / (b v)^2 for the geodesic (the speed at closest approach is the
// coordinate speed the run starts with). The chord from the start then falls by
// theta = -b u1 / sin psi below the x axis. Far away it tends to half of the full
// deflections, 2 G M / (b v^2) for a particle under Newton's law (J. Soldner, 1804) and
// 2 G M (1 + v^2/c^2) / (b v^2) in general relativity (A. Einstein, 1915, for light).
RayDeflection expectedRayDeflection(double gm, double c, double b, double v, double x) {
  // A ray that starts below the Sun falls upward, as the mirror image of one above it.
  if (b < 0) {
    const RayDeflection above = expectedRayDeflection(gm, c, -b, v, x);
    return {-above.newton, -above.relativity};
  }
  const double r = std::sqrt(x * x + b * b);
  const double cosPsi = b / r, sinPsi = x / r;
  const double m = gm / (c * c);
  const double newtonA = gm / (b * v * b * v);
  const double geodesicA = newtonA * (1 - v * v / (c * c));
  const double curvature = m / (b * b) * (2 - cosPsi * cosPsi - cosPsi);
  const double chord = -b / sinPsi;
  return {chord * newtonA * (1 - cosPsi), chord * (geodesicA * (1 - cosPsi) + curvature)};
}

std::string rayReportEnd(const core::Program& P) {
  const core::ForcesState& S = P.forces;
  // The ray starts straight above the Sun, which stands at the origin; one started at its
  // centre (or without speed) passes it at no distance to expect anything of.
  if (S.Ystart(2) == 0 || P.Vs == 0) return {};
  const double arcsec = P.RadToDeg * 3600;
  const RayDeflection d =
      expectedRayDeflection(S.K * S.m1, P.Vs, S.Ystart(2), P.Vs * kRaySpeed, rayEnd(P));
  return core::translate("Form12", " ожидаемое: Ньютон ") + cut(d.newton * arcsec, 1000) +
         core::translate("Form12", "   ОТО ") + cut(d.relativity * arcsec, 1000) +
         core::translate("Form12", "  угловых секунд") + kBreak +
         core::translate("Form12", " (формулы Зольднера и ОТО; VLBI: 1,75 у края Солнца)") + kBreak;
}

}  // namespace forces
