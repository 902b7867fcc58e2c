#include "forces/moving_frame.h"

#include <cmath>

#include "core/retardation.h"

namespace forces {

void transformStart(core::Program& P, const ObservationOptions& o) {
  P.T1 = 0;
  P.T2 = 0;
  P.Tstage = 0;
  if (o.transform == Transform::Galilean) {
    // The frames coincide at time 0: positions and times stay.
    P.VX(1) = P.VX(1) - P.VXiso;
    P.VX(2) = P.VX(2) - P.VXiso;
    if (o.body3Too) P.VX(3) = P.VX(3) - P.VXiso;
    return;
  }
  P.X(16) = P.X(1);
  P.X(17) = P.X(2);
  // The start is what the moving frame's observer sees of the rest frame's time 0: the view of
  // the output cycle at that time, with the same reconciliation of the two events' times.
  P.Tout = 0;
  ObservationOptions view = o;
  view.fromMovingFrame = true;
  observe(P, view);
  const core::ForcesState& S = P.forces;
  P.X(1) = S.Xo1;
  P.Y(1) = S.Yo1;
  P.X(2) = S.Xo2;
  P.Y(2) = S.Yo2;
  P.VX(1) = S.VXo1;
  P.VY(1) = S.VYo1;
  P.VX(2) = S.VXo2;
  P.VY(2) = S.VYo2;
  P.T1 = P.Tret(31);
  P.T2 = P.Tret(32);
  P.Tstage = P.Tout;
}

void buildDirectionTable(core::Program& P) {
  core::ForcesState& S = P.forces;
  for (int i = 0; i <= 3600; ++i) {
    const double a = i / P.RadToDeg / 10;
    const double sx = P.Vs * std::cos(a) - P.VXiso;
    const double sy = P.Vs * std::sin(a);
    P.X(32) = sx;
    P.Y(32) = sy;
    S.DirSpeed(i) = std::sqrt(sx * sx + sy * sy);
    S.DirAngle(i) = core::AngleRad(P, sx, sy);
  }
}

}  // namespace forces
