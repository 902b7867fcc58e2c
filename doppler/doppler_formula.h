#pragma once

namespace doppler {

// The two Doppler formulas: classical (Galilean), or relativistic, in which the moving clocks
// of receiver and source run slow by their own Lorentz factors.
enum class Formula { Classical, Relativistic };

// What the formulas need besides the angles: the speeds of receiver and source, the speed of
// the signal and the frequency of the source.
struct DopplerSpeeds {
  double V1, V2, Vs, v0;
};

// The frequency received from a source of frequency v0 when the receiver moves with speed V1 at
// angle Q1 (radians) to the line of view and the source with speed V2 at angle Q2 to it; the
// line of view runs from the source to the receiver. Classical:
//   (1 - cos Q1 V1/Vs) v0 / (1 - cos Q2 V2/Vs),
// relativistic:
//   (1 - cos Q1 V1/Vs) v0 sqrt(1 - (V2/Vs)^2) / (1 - cos Q2 V2/Vs) / sqrt(1 - (V1/Vs)^2).
// A speed at or above Vs in the relativistic formula, or a zero denominator, leaves a pending
// floating-point failure.
double dopplerFrequency(Formula f, double Q1, double Q2, const DopplerSpeeds& s);

}  // namespace doppler
