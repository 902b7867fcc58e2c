#pragma once

#include <optional>

#include "core/program.h"
#include "doppler/potential_model.h"

namespace doppler {

// The graph of the received frequency against the angle of view, from 0 degrees (the receiver
// ahead of the source along +x) to 180: x = (a / 90 - 1) * 20 for an angle a in degrees, so
// that 0 ... 180 degrees span x = -20 ... 20, and y = (v / v0) / Mv.
double graphX(double angleDeg);

// The frequency observed in period k of the last run, at the mean angle of view of the period.
struct ObservedPoint {
  double x, y;
  double ratio;     // v / v0
  double angleDeg;  // mean angle of view
};
// Nothing when the run did not complete period k (its reception times do not follow each
// other).
std::optional<ObservedPoint> observedPoint(const core::Program& P, const PotentialModel& m, int k);

// The calculated curve: kCurvePoints angles of view from 0 degrees in steps of 0.036.
inline constexpr int kCurvePoints = 5000;
struct CurvePoint {
  double x, y;
};
// Point n of the curve of formula f for the speeds of the last run. Both velocities are taken
// along the x axis: a speed whose x component is negative counts as negative, so that the
// angle of view is the angle of each velocity to the line of view.
CurvePoint calculatedPoint(const core::Program& P, const PotentialModel& m, Formula f, int n);

}  // namespace doppler
