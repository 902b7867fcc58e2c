/*
 * observe copies the rest-frame state of bodies 1 to 3 into the observed fields. Then, for a
 * moving-frame run only, galilean or lorentz overwrites them. Both set the event times Tret(31)
 * and Tret(32); lorentz may also rewrite Tout, which the caller reads back.
 */
#include "forces/observation.h"

#include <cmath>

namespace forces {

namespace {

void galilean(core::Program& P, const ObservationOptions& o) {
  core::ForcesState& S = P.forces;
  S.Xo1 = P.X(1) - P.VXiso * P.Tout;
  S.Xo2 = P.X(2) - P.VXiso * P.Tout;
  S.VXo1 = P.VX(1) - P.VXiso;
  S.VXo2 = P.VX(2) - P.VXiso;
  // Galilean time is shared, so both events take the run's time T.
  P.Tret(31) = P.T;
  P.Tret(32) = P.T;
  if (o.body3Too) P.X(33) = P.X(3) - P.VXiso * P.Tout;
}

void lorentz(core::Program& P, const ObservationOptions& o) {
  core::ForcesState& S = P.forces;
  const double b = P.VXiso / P.Vs;
  const double g = std::sqrt(1 - b * b);  // the inverse Lorentz factor
  S.Xo1 = (P.X(1) - P.VXiso * P.Tout) / g;
  S.Yo1 = P.Y(1);
  S.Xo2 = (P.X(2) - P.VXiso * P.Tout) / g;
  S.Yo2 = P.Y(2);
  const double vs2 = P.Vs * P.Vs;
  // These are the denominators of relativistic velocity addition along x; the y speeds also shrink
  // by g.
  const double d1 = 1 - P.VXiso * P.VX(1) / vs2;
  const double d2 = 1 - P.VXiso * P.VX(2) / vs2;
  S.VXo1 = (P.VX(1) - P.VXiso) / d1;
  S.VXo2 = (P.VX(2) - P.VXiso) / d2;
  S.VYo1 = g * P.VY(1) / d1;
  S.VYo2 = g * P.VY(2) / d2;
  P.Tret(31) = (P.Tout - P.VXiso * P.X(1) / vs2) / g;
  P.Tret(32) = (P.Tout - P.VXiso * P.X(2) / vs2) / g;
  // This is the moving frame's origin at Tout, and its local time works out to Tout times g: VXiso
  // = 0.6 Vs gives g = 0.8, and Tout = 10 then gives Tret(30) = 8.
  P.X(0) = P.VXiso * P.Tout;
  P.Tret(30) = (P.Tout - P.VXiso * P.X(0) / vs2) / g;

  // The two events carry different times in the moving frame: each body is moved along its
  // observed velocity to the common time.
  switch (o.reconcile) {
    case Reconcile::ToBody1: {
      // Body 2 is moved back by its time lead d, so both bodies stand at body 1's time.
      const double d = P.Tret(32) - P.Tret(31);
      S.Xo2 = S.Xo2 - d * S.VXo2;
      S.Yo2 = S.Yo2 - d * S.VYo2;
      P.Tout = P.Tret(31);
      P.Tret(32) = P.Tret(31);
      break;
    }
    case Reconcile::ToBody2: {
      const double d = P.Tret(31) - P.Tret(32);
      S.Xo1 = S.Xo1 - d * S.VXo1;
      S.Yo1 = S.Yo1 - d * S.VYo1;
      P.Tout = P.Tret(32);
      P.Tret(31) = P.Tret(32);
      break;
    }
    case Reconcile::ToOrigin: {
      const double d1t = P.Tret(31) - P.Tret(30);
      const double d2t = P.Tret(32) - P.Tret(30);
      S.Xo1 = S.Xo1 - d1t * S.VXo1;
      S.Yo1 = S.Yo1 - d1t * S.VYo1;
      S.Xo2 = S.Xo2 - d2t * S.VXo2;
      S.Yo2 = S.Yo2 - d2t * S.VYo2;
      P.Tout = P.Tret(30);
      P.Tret(31) = P.Tret(30);
      P.Tret(32) = P.Tret(30);
      break;
    }
    // Tout is kept, and the two bodies keep different times.
    case Reconcile::None:
      break;
  }
}

}  // namespace

void observe(core::Program& P, const ObservationOptions& o) {
  core::ForcesState& S = P.forces;
  S.Xo1 = P.X(1);
  S.Xo2 = P.X(2);
  S.Yo1 = P.Y(1);
  S.Yo2 = P.Y(2);
  P.X(33) = P.X(3);
  P.Y(33) = P.Y(3);
  S.VXo1 = P.VX(1);
  S.VXo2 = P.VX(2);
  S.VYo1 = P.VY(1);
  S.VYo2 = P.VY(2);
  if (!o.fromMovingFrame) return;
  if (o.transform == Transform::Galilean) {
    galilean(P, o);
  } else {
    lorentz(P, o);
  }
}

}  // namespace forces
