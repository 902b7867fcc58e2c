#include "forces/loop.h"

#include <cmath>

#include "core/retardation.h"
#include "core/run.h"
#include "forces/guides.h"
#include "forces/laws.h"

namespace forces {

void Loop::toPolar() {
  core::ForcesState& S = P.forces;
  const double dx = P.X(2) - P.X(1), dy = P.Y(2) - P.Y(1);
  S.R12 = std::sqrt(dx * dx + dy * dy);
  const double phi = core::AngleRad(P, dx, dy);
  S.Q21 = phi;
  const double c = std::cos(phi), s = std::sin(phi);
  P.V(32) = c * P.VX(2) + s * P.VY(2);
  P.V(42) = c * P.VY(2) - s * P.VX(2);
  P.DZ(42) = P.V(42) / S.R12;
  P.X(2) = S.R12;
  P.Y(2) = phi;
  P.VX(2) = P.V(32);
  P.VY(2) = P.DZ(42);
  S.Xstart(1) = P.X(1);
  S.Ystart(1) = P.Y(1);
  P.VX(1) = 0;
  P.VY(1) = 0;
  S.FX(21) = 0;
  S.FY(21) = 0;
  S.F(21) = 0;
}

void Loop::start() {
  core::ForcesState& S = P.forces;
  P.T = 0;
  P.Tout = 0;
  P.StopFlag = 0;
  S.TestKind = 0;
  P.NC = 0;
  P.dt = S.dt0;
  P.Tstage = 0;
  S.Xo1 = 0;
  S.Xo2 = 0;
  S.Yo1 = 0;
  S.Yo2 = 0;

  P.Z(1) = P.X(1);
  P.Z(2) = P.Y(1);
  P.Z(3) = 0;
  P.Z(4) = P.X(2);
  P.Z(5) = P.Y(2);
  P.Z(6) = 0;
  P.Z(7) = P.VX(1);
  P.Z(8) = P.VY(1);
  P.Z(9) = 0;
  P.Z(10) = P.VX(2);
  P.Z(11) = P.VY(2);
  P.Z(12) = 0;
  // The angular speeds of the circular guides, DZ(41) and DZ(42), outlive a start.
  for (int i = 1; i <= 40; ++i) P.DZ(i) = 0;
  P.T1 = 0;
  P.T2 = 0;
  S.clearAccelerations();
  S.later = {};
  planeLater_ = false;
}

void Loop::step() {
  stepUntested();
  if (core::raisedStepFlags() != 0) [[unlikely]]
    stepAgain();
}

// Flattened: the stages, the evaluations and the work after them compile into one function.
[[gnu::flatten]] void Loop::stepUntested() {
  // Nothing of an earlier step waits to be shown once this one is made.
  planeLater_ = false;
  // The fourth evaluation of the last step (if it waits) is now the earlier one.
  fourthNow_ ^= 1;
  fourthPending_[fourthNow_] = false;
  const bool lean = P.forces.Guides != 1 && leanEvaluation(P, motion_);
  fourthLean_ = lean && fourthLeanAllowed();
  if (!fourthLean_) earlierFourthInFull();
  beforeStep();
  if (P.forces.Guides == 1) {
    guidedStep();
    return;
  }
  keepRecords();
  if (lean) {
    lean_ = true;
    switch (P.forces.Law) {
      case kNewton:
        leanStep<kNewton>();
        break;
      case kPostNewton1:
        leanStep<kPostNewton1>();
        break;
      case kPostNewton2:
        leanStep<kPostNewton2>();
        break;
      default:
        leanStep<kSchwarzschild>();
        break;
    }
    lean_ = false;
  } else {
    core::rk4StepUntested<kStateSize>(P, kStateSize, *this);
  }
  try {
    afterRungeKutta();
  } catch (const core::Failure&) {
    // Perhaps only because a stage failed quietly: the step made again ends where it failed.
    if (core::raisedStepFlags() != 0) stepAgain();
    throw;
  }
}

void Loop::stepAgain() {
  // The motion on guides is tested after the step only; there is nothing to make again.
  if (P.forces.Guides == 1) return;
  beforeStepAgain();
  restoreRecords();
  core::rk4Again(P, kStateSize, *this);
  afterRungeKutta();
}

void Loop::keepRecords() {
  const core::ForcesState& S = P.forces;
  kept_.AX1 = S.AX(1);
  kept_.AY1 = S.AY(1);
  kept_.AX2 = S.AX(2);
  kept_.AY2 = S.AY(2);
  keptAll_ = flags_.newtonDX2 || flags_.lienard;
  if (!keptAll_) return;
  kept_.AX11 = S.AX(11);
  kept_.AY11 = S.AY(11);
  kept_.AX12 = S.AX(12);
  kept_.AY12 = S.AY(12);
  for (int i = 0; i < 4; ++i) {
    kept_.rates[i] = P.DZ(kRecordIndex[i] + 20);
    kept_.previous[i] = P.DZ(kRecordIndex[i] + 10);
  }
  kept_.A[0] = S.A1x;
  kept_.A[1] = S.A1y;
  kept_.A[2] = S.A1;
  kept_.A[3] = S.A2x;
  kept_.A[4] = S.A2y;
  kept_.A[5] = S.A2;
}

void Loop::restoreRecords() {
  core::ForcesState& S = P.forces;
  S.AX(1) = kept_.AX1;
  S.AY(1) = kept_.AY1;
  S.AX(2) = kept_.AX2;
  S.AY(2) = kept_.AY2;
  if (!keptAll_) return;
  S.AX(11) = kept_.AX11;
  S.AY(11) = kept_.AY11;
  S.AX(12) = kept_.AX12;
  S.AY(12) = kept_.AY12;
  for (int i = 0; i < 4; ++i) {
    P.DZ(kRecordIndex[i] + 20) = kept_.rates[i];
    P.DZ(kRecordIndex[i] + 10) = kept_.previous[i];
  }
  S.A1x = kept_.A[0];
  S.A1y = kept_.A[1];
  S.A1 = kept_.A[2];
  S.A2x = kept_.A[3];
  S.A2y = kept_.A[4];
  S.A2 = kept_.A[5];
}

void Loop::beforeStep() {
  P.X(30) = P.X(3);
  P.Y(30) = P.Y(3);
  P.dt = P.forces.dt0;
  // Time runs slower in the moving frame; read at every step, so the option acts at once.
  if (flags_.timeDilation) {
    P.dt = P.forces.dt0 * std::sqrt(1 - P.VXiso * P.VXiso / (P.Vs * P.Vs));
  }
}

void Loop::beforeStage(int k) {
  stage_ = k;
  // Body 3 is not part of the state: it moves uniformly, at the start of the step for the
  // first stage, half a step on for the second and third, a full step on for the fourth.
  switch (k) {
    case 1:
      P.X(3) = P.X(30);
      P.Y(3) = P.Y(30);
      break;
    case 2:
      P.X(3) = P.dt * P.VX(3) / 2 + P.X(30);
      P.Y(3) = P.dt * P.VY(3) / 2 + P.Y(30);
      break;
    case 4:
      P.X(3) = P.dt * P.VX(3) + P.X(30);
      P.Y(3) = P.dt * P.VY(3) + P.Y(30);
      break;
    default:
      break;
  }
}

void Loop::Diffur11() {
  // Read before the evaluation, which the compiler cannot see into: inlined into the step, the
  // stage is then known where it is used and the record goes straight to its array.
  const int k = stage_;
  forces::Diffur11(P, motion_);
  recordStage(k);
}

void Loop::recordStage(int k) {
  static_assert(decltype(P.K1)::holds(17, 22) && decltype(P.DZ)::holds(7, 12));
  core::Array<0, 23>& K = k == 1 ? P.K1 : k == 2 ? P.K2 : k == 3 ? P.K3 : P.K4;
  for (int i = 7; i <= 12; ++i) K.unchecked(i + 10) = P.DZ.unchecked(i);
}

void Loop::beforeStepAgain() {
  lean_ = false;
  fourthLean_ = false;
  // The failed step's fourth evaluation is not shown; the one before it is, as it was left.
  fourthPending_[fourthNow_] = false;
  earlierFourthInFull();
}

// The work after the step and the analysis read only the masses and R12 of a Newtonian
// evaluation, unless the retarded laws' records (the signal times) or the gravity manoeuvre's
// analysis (the speeds) are kept.
bool Loop::fourthLeanAllowed() const {
  return P.forces.Law == kNewton && !flags_.newtonDX2 && !flags_.lienard && P.forces.TestKind != 3;
}

void Loop::keepFourth() {
  fourth_[fourthNow_] = {P.Z(1), P.Z(2), P.Z(4), P.Z(5), P.Z(7), P.Z(8), P.Z(10), P.Z(11)};
  fourthPending_[fourthNow_] = true;
}

// The fourth evaluation in full from its kept inputs, what it leaves in the program's variables
// but the state, its right-hand sides and the bodies' places and velocities, which the step and
// the work after it have set since.
void Loop::fourthInFull(int slot) {
  fourthPending_[slot] = false;
  double z[kStateSize + 1], dz[kStateSize + 1];
  for (int i = 1; i <= kStateSize; ++i) {
    z[i] = P.Z.unchecked(i);
    dz[i] = P.DZ.unchecked(i);
  }
  const Fourth& f = fourth_[slot];
  P.Z(1) = f.x1;
  P.Z(2) = f.y1;
  P.Z(4) = f.x2;
  P.Z(5) = f.y2;
  P.Z(7) = f.vx1;
  P.Z(8) = f.vy1;
  P.Z(10) = f.vx2;
  P.Z(11) = f.vy2;
  const double x1 = P.X(1), y1 = P.Y(1), x2 = P.X(2), y2 = P.Y(2);
  const double vx1 = P.VX(1), vy1 = P.VY(1), vx2 = P.VX(2), vy2 = P.VY(2);
  forces::Diffur11(P, motion_);
  for (int i = 1; i <= kStateSize; ++i) {
    P.Z.unchecked(i) = z[i];
    P.DZ.unchecked(i) = dz[i];
  }
  P.X(1) = x1;
  P.Y(1) = y1;
  P.X(2) = x2;
  P.Y(2) = y2;
  P.VX(1) = vx1;
  P.VY(1) = vy1;
  P.VX(2) = vx2;
  P.VY(2) = vy2;
}

void Loop::earlierFourthInFull() {
  const int earlier = fourthNow_ ^ 1;
  if (fourthPending_[earlier]) [[unlikely]]
    fourthInFull(earlier);
}

template <std::int32_t law>
struct Loop::LeanStages {
  Loop& loop;

  void beforeStage(int k) {
    // The lean evaluations do not read body 3 (it does not act): it moves with the fourth
    // stage only, where the step leaves it.
    if (loop.lean_ && k < 4) {
      loop.stage_ = k;
    } else {
      loop.beforeStage(k);
    }
  }
  void Diffur11() {
    const int k = loop.stage_;
    if (loop.lean_ && k < 4) {
      forces::Diffur11Lean<law>(loop.P);
    } else if (law == kNewton && loop.fourthLean_) {
      if constexpr (law == kNewton) {
        forces::Diffur11Lean<kNewton, true>(loop.P);
        // Kept after the evaluation, not before: the state has just been written in pairs
        // that the inputs straddle, and reading them at once would wait for those writes.
        loop.keepFourth();
      }
    } else {
      forces::Diffur11(loop.P, loop.motion_);
    }
    loop.recordStage(k);
  }
  void beforeStepAgain() { loop.beforeStepAgain(); }
};

template <std::int32_t law>
void Loop::leanStep() {
  LeanStages<law> stages{*this};
  core::rk4StepUntested<kStateSize>(P, kStateSize, stages);
}

void Loop::afterRungeKutta() {
  core::ForcesState& S = P.forces;
  static_assert(decltype(P.K1)::holds(17, 22) && decltype(P.DZ)::holds(17, 22));
  for (int i = 17; i <= 22; ++i) {
    P.DZ.unchecked(i) =
        (P.K2.unchecked(i) * 2 + P.K1.unchecked(i) + P.K3.unchecked(i) * 2 + P.K4.unchecked(i)) / 6;
  }
  S.AX(1) = P.DZ(17);
  S.AY(1) = P.DZ(18);
  S.AX(2) = P.DZ(20);
  S.AY(2) = P.DZ(21);
  P.X(1) = P.Z(1);
  P.Y(1) = P.Z(2);
  P.X(2) = P.Z(4);
  P.Y(2) = P.Z(5);
  P.VX(1) = P.Z(7);
  P.VY(1) = P.Z(8);
  P.VX(2) = P.Z(10);
  P.VY(2) = P.Z(11);
  if (S.Law == kSchwarzschild) planeFromPolar();
  retardationRecords();
}

// Law 8 keeps body 2 in polar form in the state; between steps the body arrays show the
// plane, with body 1 back at its held place. Body 2's velocity and the generalised forces as
// plane forces and accelerations follow when they are shown (planeVelocityAndForces), unless
// the records of the retarded laws read the accelerations at once.
void Loop::planeFromPolar() {
  core::ForcesState& S = P.forces;
  S.R12 = P.X(2);
  S.phi2 = P.Y(2);
  P.V(32) = P.VX(2);
  P.DZ(42) = P.VY(2);
  P.V(42) = S.R12 * P.DZ(42);
  P.X(1) = S.Xstart(1);
  P.Y(1) = S.Ystart(1);
  P.VX(1) = 0;
  P.VY(1) = 0;
  P.X(2) = S.R12 * std::cos(S.phi2) + P.X(1);
  P.Y(2) = S.R12 * std::sin(S.phi2) + P.Y(1);
  const double dx = P.X(2) - P.X(1), dy = P.Y(2) - P.Y(1);
  core::checkAngle(dx, dy);
  // Taken later only where the arithmetic cannot go beyond the range of a real.
  const double f42 = S.R12 * S.F(42);
  planeLater_ = !flags_.newtonDX2 && !flags_.lienard && core::lengthTakesLater(S.F(32), f42) &&
                core::lengthTakesLater(P.V(32), P.V(42)) && std::fabs(S.m2) >= 0x1p-400;
  if (!planeLater_) planeVelocityAndForces();
}

void Loop::planeVelocityAndForces() {
  core::ForcesState& S = P.forces;
  planeLater_ = false;
  S.Q21 = core::AngleRad(P, P.X(2) - P.X(1), P.Y(2) - P.Y(1));
  const double c = std::cos(S.Q21), s = std::sin(S.Q21);
  P.VX(2) = c * P.V(32) - s * P.V(42);
  P.VY(2) = s * P.V(32) + c * P.V(42);
  S.F(42) = S.R12 * S.F(42);
  S.FX(12) = c * S.F(32) - s * S.F(42);
  S.AX(2) = S.FX(12) / S.m2;
  S.FY(12) = s * S.F(32) + c * S.F(42);
  S.AY(2) = S.FY(12) / S.m2;
  S.F(12) = std::sqrt(S.FX(12) * S.FX(12) + S.FY(12) * S.FY(12));
  S.FX(21) = 0;
  S.FY(21) = 0;
  S.F(21) = 0;
}

void Loop::takeShownValues() {
  if (fourthPending_[fourthNow_]) fourthInFull(fourthNow_);
  fourthPending_[fourthNow_ ^ 1] = false;
  if (planeLater_) planeVelocityAndForces();
  forces::takeShownValues(P);
}

// What the retarded laws read at the next step: the retarded positions (the current ones for
// the instantaneous laws), and the accelerations, as running means or at the retarded times.
void Loop::retardationRecords() {
  core::ForcesState& S = P.forces;
  if (!flags_.newtonDX2 && !flags_.lienard) {
    P.X(12) = P.X(1);
    P.Y(12) = P.Y(1);
    P.X(21) = P.X(2);
    P.Y(21) = P.Y(2);
    return;
  }
  const double s = P.T / S.dt0;  // nominal steps made before this one
  const double N = S.N;
  if (flags_.meanA) {
    if (s <= N) {
      S.AX(1) = S.AY(1) = S.AX(2) = S.AY(2) = 0;
      S.AX(11) = S.AY(11) = S.AX(12) = S.AY(12) = 0;
    } else {
      S.AX(1) = (N * S.AX(11) + S.AX(1)) / (N + 1);
      S.AX(11) = S.AX(1);
      S.AY(1) = (N * S.AY(11) + S.AY(1)) / (N + 1);
      S.AY(11) = S.AY(1);
      S.AX(2) = (N * S.AX(12) + S.AX(2)) / (N + 1);
      S.AX(12) = S.AX(2);
      S.AY(2) = (N * S.AY(12) + S.AY(2)) / (N + 1);
      S.AY(12) = S.AY(2);
    }
  }
  if (flags_.lienard && flags_.withA) {
    S.A1x = P.DZ(17);
    S.A1y = P.DZ(18);
    S.A2x = P.DZ(20);
    S.A2y = P.DZ(21);
    if (flags_.retardedA) {
      if (s < N) {
        P.DZ(37) = P.DZ(38) = P.DZ(40) = P.DZ(41) = 0;
      } else if (s > N) {
        P.DZ(37) = (N * P.DZ(37) + (P.DZ(17) - P.DZ(27)) / P.dt) / (N + 1);
        P.DZ(38) = (N * P.DZ(38) + (P.DZ(18) - P.DZ(28)) / P.dt) / (N + 1);
        P.DZ(40) = (N * P.DZ(40) + (P.DZ(20) - P.DZ(30)) / P.dt) / (N + 1);
        P.DZ(41) = (N * P.DZ(41) + (P.DZ(21) - P.DZ(31)) / P.dt) / (N + 1);
        S.A1x = P.DZ(17) - P.T1 * P.DZ(37);
        S.A1y = P.DZ(18) - P.T1 * P.DZ(38);
        S.A2x = P.DZ(20) - P.T2 * P.DZ(40);
        S.A2y = P.DZ(21) - P.T2 * P.DZ(41);
      }
    }
    S.A1 = std::sqrt(S.A1x * S.A1x + S.A1y * S.A1y);
    S.A2 = std::sqrt(S.A2x * S.A2x + S.A2y * S.A2y);
  }
  P.DZ(27) = P.DZ(17);
  P.DZ(28) = P.DZ(18);
  P.DZ(30) = P.DZ(20);
  P.DZ(31) = P.DZ(21);
}

// The motion on guides replaces the Runge-Kutta step when the run was started with
// "+ равномерное движение масс по направляющим"; the retarded laws get their retarded
// positions from it, not from the records of a step.
void Loop::guidedStep() {
  forces::guidedStep(P, GuideOptions{flags_.circularGuides, flags_.newtonDX2 || flags_.lienard});
}

}  // namespace forces
