#pragma once

#include <string>

#include "core/program.h"
#include "forces/apsis_fit.h"

namespace forces {

// The end of the report of an orbit test, after the lines of the sampled analysis: the turning
// of the apoapsis measured between the steps, and the turning the sky shows, each in the unit
// of the scenario's report (degrees a year for the pulsar, angular seconds per ten years for
// Mercury). Empty for neither scenario.
std::string orbitReportEnd(const ApsisFit& apsides, bool pulsar, bool mercury);

// The deflection of a ray from its start at its closest approach to the Sun (the direction of
// the chord, as the test measures it) once it is at the distance x beyond the Sun, to first order
// in the Sun's field: for a particle under Newton's law and for general relativity (the
// geodesic in the coordinates of the Schwarzschild law). `gm` is the Sun's K * m1, `c` the
// speed of light, `b` the distance of closest approach (negative below the Sun) and `v` the
// speed there. Radians, negative downward.
struct RayDeflection {
  double newton, relativity;
};
RayDeflection expectedRayDeflection(double gm, double c, double b, double v, double x);

// The end of the ray test's report: the deflections expected at the end of the run for the
// scenario's start, speed and end, and where they come from.
std::string rayReportEnd(const core::Program& P);

}  // namespace forces
