#pragma once

namespace forces {

// An apsis of an orbit located between the integration steps.
struct Apsis {
  double time = 0;   // s
  double angle = 0;  // direction from the reference point, degrees
};

// The turning of an orbit's apoapsis measured between the steps. Sampling the distance at the
// steps finds an apoapsis up to a step late, and at the small turning of a real orbit that
// error outweighs the turning for years of model time; the top of the parabola through the
// distances at the three steps around the farthest one is exact to far below a step.
//
// Fed at every step with where the orbiting body is from the reference point (a copy of three
// numbers; the directions are computed only at an apoapsis); told when the step's sampling
// has passed an apoapsis.
class ApsisFit {
 public:
  // A new run: nothing sampled, the reference apoapsis at the start, in direction 0 (the
  // reference tests start their bodies at an apsis on the x axis) and no rate yet.
  void restart();

  // The body at (dx, dy) from the reference point, at distance r, at time t.
  void sample(double t, double dx, double dy, double r) {
    t_[0] = t_[1];
    x_[0] = x_[1];
    y_[0] = y_[1];
    r_[0] = r_[1];
    t_[1] = t_[2];
    x_[1] = x_[2];
    y_[1] = y_[2];
    r_[1] = r_[2];
    t_[2] = t;
    x_[2] = dx;
    y_[2] = dy;
    r_[2] = r;
    if (count_ < 3) ++count_;
  }

  // The last sample came nearer than the one before, which was the farthest yet: the apoapsis
  // lies between the last three samples. It becomes the reference when `takeReference`, and
  // the rate of turning since the reference is measured when `measureRate`. Returns it.
  Apsis apoapsis(bool takeReference, bool measureRate);

  // The rate of turning of the apoapsis, degrees per year; 0 until measured.
  double rate() const { return rate_; }
  const Apsis& reference() const { return reference_; }

 private:
  double t_[3] = {}, x_[3] = {}, y_[3] = {}, r_[3] = {};
  int count_ = 0;
  Apsis reference_;
  // The direction of the last apoapsis, continued through whole turns, so that the turning
  // from the reference is not cut at ±180 degrees.
  Apsis last_;
  bool haveLast_ = false;
  double rate_ = 0;
};

}  // namespace forces
