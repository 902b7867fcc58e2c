/*
 * circularSetup places bodies 1 and 2 on a circular orbit about their centre of mass.
 * measureBodies records their speeds and distance. convertToReal rescales the model to real units
 * and prints those recorded speeds, so its lines show the last measurement.
 */
#include "forces/scenario.h"

#include <cmath>

#include "core/failure.h"
#include "core/numtext.h"

namespace forces {

namespace {

// A non-finite value fails here, labelled as the conversion, rather than being printed.
std::string num(double v) {
  return core::formatGeneral(core::checkedValue(v, "conversion"));
}

}  // namespace

// Each step of the two operations below is checked before the next one runs: a failed step
// (m1 = 0, a negative K, Vs = 0) leaves what came before it and changes nothing after it.

void circularSetup(core::Program& P, CircleLayout layout) {
  core::ForcesState& S = P.forces;
  const double m1 = S.m1, m2 = S.m2;
  S.R(42) = S.R2;
  // Body 1's radius keeps the centre of mass at the origin: m1 R(41) = m2 R2.
  S.R(41) = S.R2 * m2 / m1;
  core::checkFp("circle radius");
  const double sum = m1 + m2;
  // This is the circular speed for a separation of R2 (m1 + m2) / m1. With m1 = 20, m2 = 1, K =
  // 100, R2 = 100 and kV2 = 1, vc2 = sqrt(8000 * 100 / 441 / 100) ≈ 4.26; with kV1 = 1, vc1 ≈
  // -0.21, and the momenta cancel.
  const double vc2 = S.kV2 * std::sqrt(m1 * m1 * m1 * S.K / (sum * sum) / S.R2);
  const double vc1 = -S.kV1 * m2 * vc2 / m1;
  core::checkFp("circular speed");
  if (layout == CircleLayout::OnX) {
    P.VY(2) = vc2;
    P.VY(1) = vc1;
    P.VX(1) = 0;
    P.VX(2) = 0;
    P.X(1) = -S.R2 * m2 / m1;
    P.X(2) = S.R2;
    P.Y(1) = 0;
    P.Y(2) = 0;
    // Angular speed is v / r; body 1's is negated because its speed is opposite, and both equal
    // vc2 / R2 when kV1 = 1.
    P.DZ(42) = P.VY(2) / S.R(42);
    P.DZ(41) = -P.VY(1) / S.R(41);
  } else {
    P.VX(2) = vc2;
    P.VX(1) = vc1;
    P.VY(1) = 0;
    P.VY(2) = 0;
    P.Y(1) = S.R2 * m2 / m1;
    P.Y(2) = -S.R2;
    P.X(1) = 0;
    P.X(2) = 0;
    P.DZ(42) = P.VX(2) / S.R(42);
    P.DZ(41) = -P.VX(1) / S.R(41);
  }
}

void measureBodies(core::Program& P) {
  P.V(1) = std::sqrt(P.VX(1) * P.VX(1) + P.VY(1) * P.VY(1));
  P.V(2) = std::sqrt(P.VX(2) * P.VX(2) + P.VY(2) * P.VY(2));
  const double dx = P.X(1) - P.X(2), dy = P.Y(1) - P.Y(2);
  P.forces.R12 = std::sqrt(dx * dx + dy * dy);
}

std::array<PrintedLine, 6> convertToReal(core::Program& P) {
  core::ForcesState& S = P.forces;
  // For example, Vs = 300 gives Kxx = 1e6.
  S.Kxx = 1e8 * 3 / P.Vs;
  core::checkFp("Kxx");
  const double Kxx = S.Kxx;
  P.X(1) = P.X(1) * Kxx;
  P.X(2) = P.X(2) * Kxx;
  P.Y(1) = P.Y(1) * Kxx;
  P.Y(2) = P.Y(2) * Kxx;
  P.X(3) = P.X(3) * Kxx;
  core::checkFp("positions");
  P.ML = P.ML * Kxx * S.R2 / 50;
  core::checkFp("ML");
  P.VX(1) = P.VX(1) * Kxx;
  P.VX(2) = P.VX(2) * Kxx;
  P.VY(1) = P.VY(1) * Kxx;
  P.VY(2) = P.VY(2) * Kxx;
  P.VX(3) = P.VX(3) * Kxx;
  P.VXiso = P.VXiso * Kxx;
  P.MV = P.MV * Kxx;
  core::checkFp("speeds");
  // Masses scale so that K m / L^3 keeps its value with the new lengths and constant, which leaves
  // time unchanged; this needs the old K, so it runs before K is replaced.
  S.Kmm = Kxx * Kxx * Kxx * S.K / (1e-12 * 66.7);
  core::checkFp("Kmm");
  const double Kmm = S.Kmm;
  S.m01 = S.m01 * Kmm;
  S.m1 = S.m01;
  S.m02 = S.m02 * Kmm;
  S.m2 = S.m02;
  S.m3 = S.m3 * Kmm;
  core::checkFp("masses");
  P.Vs = 1e8 * 3;
  P.Vs2 = P.Vs * P.Vs;
  S.K = 1e-12 * 66.7;
  P.MF = Kmm * Kmm * P.MF * S.K / (Kxx * Kxx);
  core::checkFp("MF");

  return {{
      {31, 20.8, "     G= " + num(S.K) + "     Vs= " + num(P.Vs)},
      {0, 19.8,
       "  m1= " + num(S.m1) + "     m2= " + num(S.m2) +
           "                                   Kvv, Kxx= " + num(Kxx) + "     Kmm= " + num(Kmm)},
      {0, 18.8, "  V1= " + num(Kxx * P.V(1)) + "     V2= " + num(Kxx * P.V(2))},
      {23, 18.8, "     ML= " + num(P.ML) + "     MF= " + num(P.MF) + "     MV= " + num(P.MV)},
      {0, 17.8,
       "  X1= " + num(P.X(1)) + "     X2= " + num(P.X(2)) + "     Y1= " + num(P.Y(1)) +
           "     Y2= " + num(P.Y(2))},
      {0, 16.8, "  R0= " + num(S.R2 * Kxx) + "     R12= " + num(S.R12 * Kxx)},
  }};
}

}  // namespace forces
