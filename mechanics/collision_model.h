#pragma once

#include <cstdint>
#include <memory>

#include "core/array.h"
#include "core/program.h"

namespace mechanics {

// Which mechanics the balls obey ("классика", "СТО").
enum class Mechanics { Classical, Relativistic };
// Which masses resist the contact force under relativity ("m0", "m_|_", "m|| + m_|_").
enum class RelativisticMasses { Rest, Transverse, LongitudinalAndTransverse };
// How much of a ball's mass the flattened cap takes away while in contact ("нет", "dm", "2*dm").
enum class MassLoss { None, Cap, TwoCaps };

struct CollisionOptions {
  Mechanics mechanics = Mechanics::Classical;
  RelativisticMasses masses = RelativisticMasses::Rest;
  MassLoss loss = MassLoss::None;
};

// Two elastic balls in a plane that push each other apart only while they overlap: each ball is
// a linear spring of its own stiffness, so the contact force is the overlap times the stiffness
// of the two springs in series.
//
// The positions and velocities live in the program's body arrays (elements 1 and 2) and in the
// state vector Z; everything else the collision needs is here. The step (Diffur11, afterStep)
// touches nothing but numbers, so a run can make millions of steps between two frames.
class CollisionModel {
 public:
  // Z(1..4) = X1, X2, Y1, Y2; Z(7..10) = VX1, VX2, VY1, VY2; Z(5), Z(6), Z(11), Z(12) stay 0.
  static constexpr int kStateSize = 12;
  // The trajectory store holds points 0 .. kStoreLast; a run ends once more than kStoreLimit
  // points are stored, so the next frame always has its place.
  static constexpr int kStoreLast = 9000;
  static constexpr int kStoreLimit = 8998;

  explicit CollisionModel(core::Program& P);

  // --- The balls, as the start reads them (positions and velocities go to the body arrays) --
  double m10 = 0, D1 = 0, C1 = 0;
  double m20 = 0, D2 = 0, C2 = 0;
  // C1 C2 / (C1 + C2): the two balls' springs in series.
  double C = 0;
  void setContactStiffness();

  // Read at every evaluation, so an option changed during a run acts from the next step on.
  CollisionOptions options;

  // --- Start --------------------------------------------------------------------------------
  // V1, V2 and the Lorentz roots k1, k2 of the velocities in the body arrays. A speed that is
  // not below Vs is a Failure: it has no Lorentz root, and the masses would be infinite.
  void measureSpeeds();
  // The total momentum |m1 V1 + m2 V2|, with the rest masses or, relativistic, m0 / k.
  double momentum(bool relativistic) const;
  // The kinetic energy, classical (m V^2 / 2) or relativistic ((m0 / k - m0) Vs^2).
  double energy(bool relativistic) const;
  // A new collision from the positions and velocities in the body arrays: no contact yet,
  // T = 0, the trajectory store holding only the initial centres, Z filled.
  void start();

  // --- The step -----------------------------------------------------------------------------
  // Right-hand sides of the equations of motion for Z at the moment P.Tstage.
  void Diffur11();
  // One Runge-Kutta step of Z with Diffur11, its floating-point flags tested once by the run
  // after the work that follows it; when that test finds a failure, stepAgain makes the step
  // again from its start, tested after every evaluation.
  void step();
  void stepAgain();
  // What the evaluations keep from one to the next, put back as the step found them.
  void beforeStepAgain();
  // After every step: the body arrays from Z and the speeds. False when the trajectory store
  // is full and the run must end.
  bool afterStep();

  // --- Trajectory store (grid units) --------------------------------------------------------
  struct Centres {
    double x1, y1, x2, y2;
  };
  // The number of the last stored point (0 after the start).
  std::int32_t NP = 0;
  bool storeFull() const { return NP > kStoreLimit; }
  // Stores the current centres as point NP + 1.
  void storeCentres();
  Centres centres(int k) const;

  // --- What the last evaluation of Diffur11 found --------------------------------------------
  double Rk = 0;   // distance of the centres at which the balls touch
  double R12 = 0;  // distance of the centres
  // The direction of the line 1 -> 2 and 2 -> 1 and the directions of the velocities, radians.
  // An evaluation takes only those its equations read (the line's while the balls touch, the
  // velocities' too under relativity); takeDirections() takes them all, as the last evaluation
  // that reached each of them found it, for showing.
  double QF12 = 0, QF21 = 0;
  double QV1 = 0, QV2 = 0;
  void takeDirections();
  double F12 = 0, F21 = 0;    // contact force
  double FX12 = 0, FY12 = 0;  // on ball 2 (under relativity: its transverse mass times its
                              // acceleration)
  double FX21 = 0, FY21 = 0;  // on ball 1 (under relativity: its longitudinal mass times its
                              // acceleration)
  // How much each ball is flattened, and the mass factors of the caps they lose. Kept from the
  // last evaluation in contact while the balls are apart.
  double dR1 = 0, dR2 = 0;
  double f1 = 1, f2 = 1;
  // The masses in the equations of motion: along the velocity (longitudinal) and across it.
  double m1Long = 0, m1Perp = 0, m2Long = 0, m2Perp = 0;
  // Lorentz roots sqrt(1 - V^2 / Vs^2).
  double k1 = 1, k2 = 1;

  // 0 until the balls first touch in this run, then 1; Tc is the model time of that step.
  std::int32_t contact = 0;
  double Tc = 0;

  // The overlap Rk - R12, negative while the balls are apart.
  double overlap() const { return Rk - R12; }

 private:
  // What the evaluations keep from one to the next, as the step found it.
  struct Kept {
    double dR1, dR2, f1, f2, m1Long, m1Perp, m2Long, m2Perp, k1, k2;
    std::int32_t contact;
    double Tc;
  };
  Kept kept_{};

  // The vectors whose directions the last evaluation took or could have taken.
  struct Vec {
    double x = 0, y = 0;
  };
  Vec line_, velocity1_, velocity2_;
  void takeLineDirection();

  // The positions and velocities of Z into the body arrays.
  void unpack();
  // V1, V2 from the velocities in the body arrays.
  void measureSpeedsOnly();
  // Acceleration of a ball with velocity direction theta under force (fx, fy): the force's
  // component along the velocity moves the longitudinal mass, the one across it the transverse.
  static void accelerate(double theta, double fx, double fy, double mLong, double mPerp, double& ax,
                         double& ay);
  double capShare(double D, double h) const;

  core::Program& P;

  struct Store {
    core::Array<0, kStoreLast> PX1, PY1, PX2, PY2;
  };
  std::unique_ptr<Store> store_;
};

}  // namespace mechanics
