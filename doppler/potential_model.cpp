#include "doppler/potential_model.h"

#include <cmath>

#include "core/retardation.h"
#include "forces/laws.h"

namespace doppler {

void PotentialModel::start(SourceLaw option, bool realRetardation, bool kT1On, bool kT2On) {
  omega = 2 * P.Pi * v0;
  P.V(1) = std::sqrt(P.VX(1) * P.VX(1) + P.VY(1) * P.VY(1));
  P.V(2) = std::sqrt(P.VX(2) * P.VX(2) + P.VY(2) * P.VY(2));
  const double b1 = P.V(1) / P.Vs, b2 = P.V(2) / P.Vs;
  kT1 = kT1On ? std::sqrt(1 - b1 * b1) : 1;
  kT2 = kT2On ? std::sqrt(1 - b2 * b2) : 1;
  v0 = v0 / kT2;

  Xd1 = P.X(1);
  Yd1 = P.Y(1);
  Xd2 = P.X(2);
  Yd2 = P.Y(2);
  P.StopFlag = 0;
  // The detector waits for the field to rise from its value at the first step: a field that
  // starts out falling, or below zero, has passed no maximum yet.
  armed = 1;
  firstStep = true;
  boundaries = 0;
  P.NC = 0;
  Eprev = 0;

  switch (option) {
    case SourceLaw::Newton:
      law = realRetardation ? forces::kNewtonDX2 : forces::kNewton;
      break;
    case SourceLaw::Lorentz:
      law = forces::kLorentz;
      break;
    case SourceLaw::LienardWiechert:
      law = forces::kLienard;
      break;
    case SourceLaw::PostNewton1:
      law = forces::kPostNewton1;
      break;
    case SourceLaw::PostNewton2:
      law = forces::kPostNewton2;
      break;
  }
  P.forces.Law = law;

  QV1 = core::AngleRad(P, P.VX(1), P.VY(1));
  QV2 = core::AngleRad(P, P.VX(2), P.VY(2));
  // Reception times and angles start afresh; the other records of an earlier run stay until
  // they are overwritten.
  for (int k = 0; k <= kMaxBoundaries; ++k) {
    records.Tk1(k) = 0;
    records.Q1(k) = QV1;
    records.Q2(k) = QV2;
  }
  records.Xk1(0) = P.X(1);
  records.Yk1(0) = P.Y(1);
  records.Xn2(0) = P.X(2);
  records.Yn2(0) = P.Y(2);
  records.Tn2(0) = 0;
}

bool PotentialModel::step() {
  core::ForcesState& S = P.forces;
  P.T = P.T + P.dt;
  P.NC = P.NC + 1;

  // Uniform motion.
  for (int k = 1; k <= 2; ++k) {
    P.X(k) = P.dt * P.VX(k) + P.X(k);
    P.Y(k) = P.dt * P.VY(k) + P.Y(k);
  }

  // The positions the field is taken between: X(12) the receiver's, X(21) the source's.
  const double x1 = P.X(1), y1 = P.Y(1), x2 = P.X(2), y2 = P.Y(2);
  P.X(12) = x1;
  P.Y(12) = y1;
  P.X(21) = x2;
  P.Y(21) = y2;
  P.T2 = 0;
  P.DX = x1 - x2;
  P.DY = y1 - y2;
  S.R12 = std::sqrt(P.DX * P.DX + P.DY * P.DY);
  S.R(21) = S.R12;

  // The Liénard-Wiechert law is retarded by nature, whatever the check box says.
  if (options.realRetardation || law == forces::kLienard) {
    if (options.fromSource) {
      // The receiver now feels the source where it was when the potential left it.
      P.T2 = core::TimeZap2(P, x1, y1, x2, y2, P.VX(2), P.VY(2));
      P.X(21) = x2 - P.T2 * P.VX(2);
      P.Y(21) = y2 - P.T2 * P.VY(2);
      P.DX = x1 - P.X(21);
      P.DY = y1 - P.Y(21);
    } else {
      // The potential the source sends now meets the receiver where it will be.
      P.T2 = core::TimeBud1(P, x1, y1, x2, y2, P.VX(1), P.VY(1));
      P.X(12) = P.T2 * P.VX(1) + x1;
      P.Y(12) = P.T2 * P.VY(1) + y1;
      P.DX = P.X(12) - x2;
      P.DY = P.Y(12) - y2;
    }
    S.R(21) = std::sqrt(P.DX * P.DX + P.DY * P.DY);
  }
  S.Q21 = core::AngleRad(P, P.DX, P.DY);
  S.Q2 = core::AngleDeg(P, P.VX(2), P.VY(2)) / P.RadToDeg - S.Q21;

  // The source's strength; retarded from the source, the strength it had when it emitted.
  m2 = options.realRetardation && options.fromSource ? dm2 * std::sin((P.T - P.T2) * omega) + m20
                                                     : dm2 * std::sin(P.T * omega) + m20;

  // The field: the law's force of the source on the receiver over the receiver's strength.
  // Both bodies move uniformly, so every acceleration term of the laws is 0.
  S.m1 = m1;
  S.m2 = m2;
  S.K = K;
  P.V(1) = std::sqrt(P.VX(1) * P.VX(1) + P.VY(1) * P.VY(1));
  P.V(2) = std::sqrt(P.VX(2) * P.VX(2) + P.VY(2) * P.VY(2));
  S.AX(2) = 0;
  S.AY(2) = 0;
  S.A2x = 0;
  S.A2y = 0;
  S.A2 = 0;
  forces::forceOnBody1(P, law, P.DX, P.DY);
  E = S.F(21) / m1;

  // The Liénard-Wiechert law has used the retardation itself; what is recorded and drawn is
  // the present.
  if (law == forces::kLienard) {
    P.DX = x1 - x2;
    P.DY = y1 - y2;
    S.Q21 = core::AngleRad(P, P.DX, P.DY);
    P.X(12) = x1;
    P.Y(12) = y1;
    P.X(21) = x2;
    P.Y(21) = y2;
    P.T2 = 0;
  }

  // A boundary is the first step in which E falls after having risen; a flat stretch neither
  // arms nor fires the detector. Once the records are full a maximum is passed over: Continue
  // after the last boundary goes on without recording beyond them.
  bool boundary = false;
  if (firstStep) {
    firstStep = false;
    Eprev = E;
    return false;
  }
  if (E < Eprev && armed == 0) {
    armed = 1;
    if (boundaries < kMaxBoundaries) {
      boundaries = boundaries + 1;
      record(boundaries);
      boundary = true;
    }
  }
  if (E > Eprev) armed = 0;
  Eprev = E;
  return boundary;
}

void PotentialModel::record(int i) {
  const core::ForcesState& S = P.forces;
  PeriodRecords& r = records;
  r.Q3(i) = S.Q21;
  r.Q1(i) = r.Q1(i) - r.Q3(i);
  r.Q2(i) = r.Q2(i) - r.Q3(i);
  // Retarded from the source, the signal left it T2 ago and arrives now; toward the receiver
  // it leaves now and arrives T2 later.
  r.Tn2(i) = options.fromSource ? P.T - P.T2 : P.T;
  r.Xn2(i) = P.X(21);
  r.Yn2(i) = P.Y(21);
  r.Xk1(i) = P.X(12);
  r.Yk1(i) = P.Y(12);
  const double received = options.fromSource ? P.T : P.T + P.T2;
  r.Tk1(i) = kT1 * received;
}

void PotentialModel::periodFrequencies(int k) {
  PeriodRecords& r = records;
  const Formula f = formula();
  const DopplerSpeeds s = speeds();
  r.vn(k) = dopplerFrequency(f, r.Q1(k), r.Q2(k), s);
  r.vk(k) = dopplerFrequency(f, r.Q1(k + 1), r.Q2(k + 1), s);
  r.vsr(k) = (r.vn(k) + r.vk(k)) / 2;
  r.vobs(k) = 1 / (r.Tk1(k + 1) - r.Tk1(k));
}

Formula PotentialModel::formula() const {
  return law == forces::kNewton || law == forces::kNewtonDX2 ? Formula::Classical
                                                             : Formula::Relativistic;
}

DopplerSpeeds PotentialModel::speeds() const {
  return {P.V(1), P.V(2), P.Vs, v0};
}

double PotentialModel::sourceTime() const {
  return options.realRetardation && options.fromSource ? P.T - P.T2 : P.T;
}

double PotentialModel::fieldTime() const {
  return options.realRetardation && !options.fromSource ? P.T + P.T2 : P.T;
}

RunEnd runPotential(core::Program& P, PotentialModel& m, core::RunHost& host, PotentialView& view) {
  const core::RunScope scope(host);
  core::clearFpFlags();
  for (;;) {
    const bool boundary = m.step();
    core::checkStepFp("step");
    if (boundary) {
      view.showBoundary(m.boundaries);
      if (m.boundaries > 1) {
        m.periodFrequencies(m.boundaries - 1);
        core::checkFp("frequencies");
        view.showFrequencies(m.boundaries - 1);
      }
    }

    const bool full = m.boundaries == kMaxBoundaries;
    if (!full && boundary && !m.options.autoRun && !view.askContinue()) {
      P.NC = P.NC0;
      P.StopFlag = 1;
    }
    // An output cycle every NC0 steps. Counting up to NC0 rather than waiting for NC to equal
    // it keeps the drawing going when Continue brings a smaller NC0 than the steps already
    // counted, and draws after every step when NC0 is below 1.
    if (full || P.NC >= P.NC0) {
      P.NC = 0;
      view.outputCycle();
      core::checkFp("output");
      host.outputCycleDone();
    }

    if (P.StopFlag == 1 || full) return RunEnd::Ended;
    if (!host.yield()) return RunEnd::NoWindow;
    if (view.windowGone()) return RunEnd::WindowGone;
  }
}

}  // namespace doppler
