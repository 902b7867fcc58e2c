#pragma once

#include <string>

#include "core/program.h"

namespace forces {

// The reference test whose scenario the run follows, as the options of the test frame say.
struct AnalysisOptions {
  bool aboutCentreOfMass = true;  // "ЦМ системы": the orbit is measured about the centre of mass
  bool newReference = false;  // "+ новая точка отсчета": apoapses before Tlim set the reference
  bool pulsar = true;    // "В1913+16"
  bool mercury = false;  // "Меркурий"
  bool rgMarks = false;  // "Rg": mark the passes by the gravitational radius
};

// What the step asks to be drawn at once (the rest waits for the output cycle).
struct StepMarks {
  std::string referenceLine;  // a reference apoapsis, printed at (22.6, 0.9); empty if none
  int rgMarks = 0;            // lines from (T / MT, 2) to (T / MT, 0), colour value 1
};

// The work due after every step at model time T (the time after the step): the analysis of
// the running test (orbit, ray or gravity manoeuvre) and the marks of the gravitational radius.
StepMarks perStepWork(core::Program& P, const AnalysisOptions& o, double T);

// The report of the ray and the manoeuvre tests from what the steps measured; the orbit test
// writes its report at each apoapsis. Does nothing for other runs.
void refreshReport(core::Program& P);

// The ray test ends once the ray is this far (one astronomical unit) right of the Sun, m.
inline double rayEnd(const core::Program& P) {
  return P.RoundFactor * 149597;
}

// Length of a year in seconds.
inline constexpr double kYear = 365.25 * 24 * 3600;

}  // namespace forces
