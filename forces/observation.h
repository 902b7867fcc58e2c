#pragma once

#include "core/program.h"

namespace forces {

// How the moving frame sees the model ("преобразования").
enum class Transform { Galilean, Lorentz };
// To which common time the Lorentz view brings the two bodies ("согласовать в СТО время по").
enum class Reconcile { ToBody1, ToBody2, ToOrigin, None };

struct ObservationOptions {
  bool fromMovingFrame = false;  // IsoObs: the run was started to be seen from the moving frame
  Transform transform = Transform::Galilean;
  Reconcile reconcile = Reconcile::ToBody2;
  bool body3Too = false;  // "+ VX3iso= VX3aso - VXiso": the Galilean view moves body 3 too
};

// The model, integrated in the rest frame, as the observer sees it at the output cycle: the
// observed positions Xo1 .. Yo2 and velocities VXo1 .. VYo2, body 3 in X(33), Y(33), and under
// the Lorentz transform the event times Tret(30..32) and the time Tout the view is brought to.
void observe(core::Program& P, const ObservationOptions& o);

}  // namespace forces
