/*
 * Builds the frequency graph: observed points from a run's period records, and calculated-curve
 * points from the Doppler formula at the run's speeds.
 */
#include "doppler/frequency_graph.h"

namespace doppler {

double graphX(double angleDeg) {
  // For example, 90 degrees gives x = 0 and 180 degrees gives x = 20.
  return (angleDeg / 90 - 1) * 20;
}

std::optional<ObservedPoint> observedPoint(const core::Program& P, const PotentialModel& m, int k) {
  const PeriodRecords& r = m.records;
  const double dT = r.Tk1(k + 1) - r.Tk1(k);
  if (dT <= 0) return std::nullopt;
  const double nu = 1 / dT;
  // The mean of the line-of-view directions at the period's two boundaries.
  const double q = (r.Q3(k) + r.Q3(k + 1)) / 2;
  const double ratio = nu / m.v0;
  return ObservedPoint{graphX(q * P.RadToDeg), ratio / P.Mv, ratio, q * P.RadToDeg};
}

CurvePoint calculatedPoint(const core::Program& P, const PotentialModel& m, Formula f, int n) {
  const double s1 = P.VX(1) < 0 ? -P.V(1) : P.V(1);
  const double s2 = P.VX(2) < 0 ? -P.V(2) : P.V(2);
  const double a = n * 90.0 / 2500;
  const double q = a / P.RadToDeg;
  const double nu = dopplerFrequency(f, q, q, {s1, s2, P.Vs, m.v0});
  return {graphX(a), nu / m.v0 / P.Mv};
}

}  // namespace doppler
