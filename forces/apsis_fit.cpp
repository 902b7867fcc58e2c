#include "forces/apsis_fit.h"

#include <cmath>

#include "forces/analysis.h"

namespace forces {

namespace {

constexpr double kDegPerRad = 180 / M_PI;

// An angle difference brought into (-180, 180] degrees.
double wrapped(double d) {
  d = std::remainder(d, 360.0);
  return d == -180 ? 180 : d;
}

}  // namespace

void ApsisFit::restart() {
  *this = ApsisFit();
}

Apsis ApsisFit::apoapsis(bool takeReference, bool measureRate) {
  Apsis a;
  const double a1 = std::atan2(y_[1], x_[1]) * kDegPerRad;
  if (count_ < 3) {
    // Right after the start there is no sample before the farthest one: it stands as sampled.
    a = {t_[1], a1};
  } else {
    // The parabola through the three distances has its top s steps after the middle sample
    // (|s| <= 1/2, since the middle one is the farthest); the direction there lies on the
    // parabola through the three directions.
    const double s = (r_[0] - r_[2]) / (2 * (r_[0] - 2 * r_[1] + r_[2]));
    const double d0 = wrapped(std::atan2(y_[0], x_[0]) * kDegPerRad - a1);
    const double d2 = wrapped(std::atan2(y_[2], x_[2]) * kDegPerRad - a1);
    a = {t_[1] + s * (t_[2] - t_[0]) / 2, a1 + s * (d2 - d0) / 2 + s * s * (d2 + d0) / 2};
  }
  // The direction continues the last apoapsis (or the reference) through whole turns.
  const Apsis& before = haveLast_ ? last_ : reference_;
  a.angle = before.angle + wrapped(a.angle - before.angle);
  last_ = a;
  haveLast_ = true;

  if (takeReference) reference_ = a;
  if (measureRate && a.time > reference_.time) {
    rate_ = (a.angle - reference_.angle) * kYear / (a.time - reference_.time);
  }
  return a;
}

}  // namespace forces
