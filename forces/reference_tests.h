#pragma once

#include <cstdint>
#include <vector>

#include "core/program.h"
#include "forces/loop.h"
#include "forces/scenario.h"

namespace forces {

// The four astronomical scenarios the window runs in real units to compare the laws with
// known values.
enum class ReferenceTest {
  Pulsar,     // "В1913+16": the two neutron stars of the binary pulsar
  Mercury,    // "Меркурий": Mercury about the Sun
  Ray,        // "луч": a ray of (nearly) light speed passing the Sun
  Manoeuvre,  // "гр. маневр": a spacecraft's gravity assist at Jupiter
};

// What the per-step analysis measures in the scenario: 1 the orbit of body 2, 2 the
// deflection of the ray, 3 the closest approaches of the manoeuvre.
std::int32_t testKind(ReferenceTest t);

// The real speed of light and gravitational constant, and the usual origin of the drawing.
void setTestConstants(core::Program& P);

// The scenario's masses, bodies, step, scales and drawing origin. The ray's mass of body 2
// and its distance from the Sun in solar radii are the user's (`rayMass`, `raySolarRadii`);
// the ray's start is kept for the deflection. Body 3 is set only for the manoeuvre, whose
// fastest speed so far starts at 0.
void setTestData(core::Program& P, ReferenceTest t, double rayMass, std::int32_t raySolarRadii);

// The known eccentricity of the test's orbit, as the test prints it; 0 for the tests without an
// orbit (the ray, the manoeuvre).
double knownEccentricity(ReferenceTest t);

// The start of the per-step analysis of test t: its kind, nothing measured yet, the reference point
// at the start (time 0, apoapsis angle 0), the orbit's known mean radius as the reference
// radius, which setTestData has set, and its known eccentricity as the reference eccentricity. The
// manoeuvre keeps its two closest approaches in Rmin and Rmax.
void startTestAnalysis(core::Program& P, ReferenceTest t);

// What a test run starts from once its data are set and its law chosen (P.forces.Law): the
// clock and the analysis at their start, no accelerations or forces of body 3 left from an
// earlier run, under law 8 body 1 at rest and body 2 in polar form about it, the flags of the
// run and the state vector. Body 1 is held when `bodyOneHeld` ("+ V1=0", which law 8 always
// asks); `analysis` ("+ анализ ") has laws 6 and 7 compute the shares of their terms.
void startTestRun(core::Program& P, Loop& loop, ReferenceTest t, bool bodyOneHeld, bool analysis);

// A test's scenario set up and started under `law`, to run without its window (the window's
// choices at their defaults: 10 passes of the retardation, an output cycle every `nc0` steps).
struct HeadlessTest {
  HeadlessTest(ReferenceTest t, std::int32_t law, std::int32_t nc0);
  HeadlessTest(const HeadlessTest&) = delete;
  HeadlessTest& operator=(const HeadlessTest&) = delete;

  core::Program P;
  MotionFlags motion;
  LoopFlags flags;
  Loop loop{P, motion, flags};
};

// What the test prints on the drawing area before the run: the constants, then the
// scenario's data as the known values are usually quoted (they differ slightly from the
// values the model uses in places), in the language shown with the numbers as they stand.
std::vector<PrintedLine> testDataLines(ReferenceTest t);

// The speed of the ray, in units of the speed of light.
inline constexpr double kRaySpeed = 0.999;

// The radius of the Sun, m.
inline constexpr double kSunRadius = 696e6;

}  // namespace forces
