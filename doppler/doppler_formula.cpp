/*
 * Computes the classical or relativistic Doppler frequency; both share the receiver and source
 * factors, and the relativistic one also divides by the two Lorentz square roots.
 */
#include "doppler/doppler_formula.h"

#include <cmath>

namespace doppler {

double dopplerFrequency(Formula f, double Q1, double Q2, const DopplerSpeeds& s) {
  const double receiver = 1 - s.V1 * std::cos(Q1) / s.Vs;
  const double source = 1 - s.V2 * std::cos(Q2) / s.Vs;
  if (f == Formula::Classical) return receiver * s.v0 / source;
  const double b1 = s.V1 / s.Vs, b2 = s.V2 / s.Vs;
  return receiver * s.v0 * std::sqrt(1 - b2 * b2) / source / std::sqrt(1 - b1 * b1);
}

}  // namespace doppler
