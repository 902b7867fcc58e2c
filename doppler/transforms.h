#pragma once

#include "core/program.h"
#include "doppler/doppler_formula.h"

namespace doppler {

// Receiver (body 1) and source (body 2) of the transform window: a point of the plane and its
// velocity.
struct Body {
  double X = 0, Y = 0, VX = 0, VY = 0;
};

// Which transform goes with which Doppler formula: Galilean with the classical formula, Lorentz
// with the relativistic one.

// Where the source is moved back to the point its arriving signal left from.
enum class Retardation { InAso, InIso, None };

// How the Lorentz transform brings the two events, simultaneous in the absolute frame, to
// one time of the moving frame.
enum class TimeMatching { ToSource, ToReceiver, ToOrigin, None };

struct TransformOptions {
  Formula formula = Formula::Relativistic;
  // The medium moves with the moving frame, so the signal keeps its speed there.
  bool mediumDrag = false;
  Retardation retardation = Retardation::InIso;
  TimeMatching matching = TimeMatching::ToReceiver;
  bool drawAso = false;
};

// The data of one calculation, as given in the absolute frame at the time taso. The frame
// velocity VXiso, the scales and the working signal speed Vs are in the Program.
struct TransformInput {
  Body receiver;
  Body source;
  double taso = 0;
  // The signal speed typed by the user; the working Vs may change during the calculation.
  double Vs0 = 0;
};

// The values the calculation shows, by meaning.
enum class Shown {
  // The moving-frame state at the end.
  X1iso,
  Y1iso,
  X2iso,
  Y2iso,
  VX1iso,
  VY1iso,
  VX2iso,
  VY2iso,
  // Speeds, and angles against the line of sight (degrees).
  V1aso,
  V2aso,
  Q1aso,
  Q2aso,
  V1iso,
  V2iso,
  Q1iso,
  Q2iso,
  // The line of sight (degrees), the signal's direction and speed in the moving frame.
  Q3aso,
  Q3iso,
  SignalAngle,
  SignalSpeed,
  // Velocity of the receiver relative to the source; nu / nu0.
  Q12iso,
  V12iso,
  Ratio,
  // The Lorentz transform: k = sqrt(1 - VXiso^2 / Vs^2), the event times and their
  // difference, the positions right after it.
  LorentzRoot,
  T1iso,
  T2iso,
  DtIso,
  X1Lorentz,
  X2Lorentz,
  // The positions and times after the time matching.
  X1Matched,
  Y1Matched,
  X2Matched,
  Y2Matched,
  T1Matched,
  T2Matched,
  // Retardation of the source: dT, the source before it is moved back, its time after.
  RetardTime,
  X2Unretarded,
  Y2Unretarded,
  T2Retarded,
};

// Which frame a drawing of the two bodies belongs to.
enum class Frame { Aso, Iso };

// Where the calculation shows its values and draws. Each call is an observable effect: an
// implementation raises core::Failure for a pending floating-point failure or a value that is
// no finite number, and everything shown before stays shown.
class TransformDisplay {
 public:
  virtual ~TransformDisplay() = default;
  virtual void show(Shown what, double v) = 0;
  // The two bodies in one frame: where they are, the line between them, their velocities.
  virtual void drawBodies(Frame frame, const Body& receiver, const Body& source) = 0;
};

// The calculation of the transform window, after its boxes are read (Program: VXiso, ML, MV,
// and Vs = in.Vs0). It shows and draws as it goes and leaves in the Program the working Vs,
// T1 and T2 (of the Lorentz times or of the last retardation solved) and, where the signal
// direction in the moving frame is needed, the absolute-frame retarded source in X(2), Y(2).
// A failure anywhere is a core::Failure thrown where it happens.
void calculateTransforms(core::Program& P, const TransformInput& in, const TransformOptions& opt,
                         TransformDisplay& out);

}  // namespace doppler
