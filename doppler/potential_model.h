#pragma once

#include <cstdint>

#include "core/program.h"
#include "core/run.h"
#include "doppler/periods.h"

namespace doppler {

// The Doppler effect without a wave: body 2, the source, is a mass or charge whose strength
// oscillates, m2(t) = m20 + dm2 sin(2 Pi v0 t); body 1, the receiver, feels its field E by one
// of the force laws of the potentials window; both move uniformly. Every maximum of E at the
// receiver is taken as the arrival of the start of a source period. The bodies live in the
// program's arrays (1 = receiver, 2 = source) and the field goes through the program's force
// variables, as every window that uses the laws does.

// The law options of the window.
enum class SourceLaw { Newton, LienardWiechert, Lorentz, PostNewton1, PostNewton2 };

// The options a run reads at every step. The window keeps them in step with its controls, so a
// change during a run acts from the next step on.
struct PotentialOptions {
  bool realRetardation = false;  // the field from retarded positions
  bool fromSource = false;       // retarded from the source; otherwise toward the receiver
  bool autoRun = true;           // run through every period without asking
};

// What a run shows as it goes; the window implements it. Each call may fail (a value that
// cannot be shown or drawn), which fails the run.
class PotentialView {
 public:
  virtual ~PotentialView() = default;
  // Boundary i has just been recorded.
  virtual void showBoundary(int i) = 0;
  // The calculated and the observed frequency of period k are known.
  virtual void showFrequencies(int k) = 0;
  // Asked after each boundary when the run does not go through by itself: true to go on.
  virtual bool askContinue() = 0;
  // Every NC0 steps and at the step that ends the run.
  virtual void outputCycle() = 0;
  // The window has been closed: the run ends without touching it.
  virtual bool windowGone() const = 0;
};

class PotentialModel {
 public:
  explicit PotentialModel(core::Program& P) : P(P) {}

  // --- As Start reads them (the bodies go straight into the program's arrays) -----------------
  double K = 0;    // coupling constant
  double m1 = 0;   // strength of the receiver
  double m20 = 0;  // mean strength of the source
  double dm2 = 0;  // amplitude of the source's oscillation
  double v0 = 0;   // frequency of the source; Start divides it by kT2

  PotentialOptions options;
  PeriodRecords records;

  // --- Set by Start -----------------------------------------------------------------------------
  std::int32_t law = 0;     // number of the force law
  double omega = 0;         // 2 Pi v0 as typed: the source keeps oscillating with that
  double kT1 = 1;           // clock factor of the receiver: reception times are multiplied by it
  double kT2 = 1;           // clock factor of the source: calculated frequencies use v0 / kT2
  double QV1 = 0, QV2 = 0;  // directions of the two velocities, radians

  // --- The run ----------------------------------------------------------------------------------
  double m2 = 0;                // strength of the source now (or when it emitted)
  double E = 0;                 // field at the receiver
  double Eprev = 0;             // field of the step before
  std::int32_t armed = 0;       // 0: a fall of E is a boundary; 1: waiting for E to rise
  bool firstStep = false;       // the next step gives the field the detector starts from
  std::int32_t boundaries = 0;  // boundaries recorded so far
  // Where the animation last drew the two bodies.
  double Xd1 = 0, Yd1 = 0, Xd2 = 0, Yd2 = 0;

  // What the window does when it opens: no records.
  void clearRecords() { records.clear(); }

  // Start once the inputs are read: the source's angular frequency, the speeds and clock
  // factors, the law, the directions of the velocities and fresh records; T and the counters
  // back to 0. `law` is the option chosen; the Newton option with real retardation is law 2.
  void start(SourceLaw option, bool realRetardation, bool kT1On, bool kT2On);

  // One step: both bodies move, the field at the receiver is found, and a maximum just passed
  // is recorded as a period boundary (true then). Failures of the arithmetic stay pending in
  // the floating-point flags; the retardation functions throw.
  bool step();

  // The calculated frequencies of period k (at its start, at its end, their mean) and the
  // observed one, into the records.
  void periodFrequencies(int k);

  // Classical for Newton's law, relativistic for the others.
  Formula formula() const;
  DopplerSpeeds speeds() const;

  // Time of the source's strength and of the field as the animation plots them: with real
  // retardation, the strength when it was emitted (from the source) and the field when it is
  // received (toward the receiver).
  double sourceTime() const;
  double fieldTime() const;

 private:
  core::Program& P;
  void record(int i);
};

// How a run ended when nothing failed.
enum class RunEnd {
  Ended,       // Stop, the question answered No, or the last record filled
  NoWindow,    // no window of the program is open any more
  WindowGone,  // the window of the run has been closed
};

// The run of the window: a step, the period bookkeeping, an output cycle every NC0 steps, and a
// yield after every step, so that the buttons act between any two steps. It ends after the
// output cycle of the step that fills the last record, when Stop has been pressed, or when no
// window is left. A failure is thrown as it is; the state stays as the failure left it.
RunEnd runPotential(core::Program& P, PotentialModel& m, core::RunHost& host, PotentialView& view);

}  // namespace doppler
