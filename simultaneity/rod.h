#pragma once

#include <optional>
#include <vector>

#include "core/program.h"

namespace simultaneity {

// The three theories the rod is looked at under.
enum class Theory {
  ClassicIso,  // Galilean physics, light travel worked out in the moving frame
  ClassicAso,  // Galilean physics, light travel worked out in the absolute frame
  Relativity,  // Lorentz transform of the two emissions into the moving frame
};

// Which arrival time the other end is brought to when the emissions are matched.
enum class Target { T1, T2 };

// One direction of a signal that spreads with Vs in the absolute frame, as an observer at
// rest in the frame moving with VXiso receives it.
struct DirectionRow {
  double AlfaASO;  // direction of travel in the absolute frame, radians
  double AlfaISO;  // direction the signal comes from in the moving frame, radians in (-Pi, Pi]
  double VsISO;    // its speed in the moving frame
  double wx, wy;   // the reversed velocity in the moving frame, |w| = VsISO
};

// The speed of light in the moving frame by direction: a table over the upper half plane,
// looked up by the direction from the observer to a rod end.
class DirectionTable {
 public:
  // Forgets every row; the next rows are 0 ... nDir.
  void start(int nDir);
  // Computes the next row for a frame moving with VXiso and keeps it.
  const DirectionRow& addRow(const core::Program& P, double VXiso);

  int NDir() const { return nDir_; }
  int rows() const { return static_cast<int>(rows_.size()); }
  const DirectionRow& row(int i) const { return rows_.at(static_cast<std::size_t>(i)); }

  // The speed of the signal from an end at (x, y) to the observer at (Xn, 0): that of the
  // first row from row 0 whose AlfaISO is at most the direction of the end (below it when
  // `strictly`). The table only covers directions down to about -0.1 degrees, so an end
  // further below the observer's axis finds no row; it then gets the speed of the previous
  // lookup, and is a Failure when no lookup has found one yet.
  double lookup(const core::Program& P, double x, double y, double Xn, bool strictly);

 private:
  int nDir_ = 0;
  std::vector<DirectionRow> rows_;
  std::optional<double> lastSpeed_;
};

// What the simultaneity window keeps between its clicks besides the program-wide arrays:
// the direction table, the signal speeds, the observer, the drawing level and the shifts of
// the emission times.
struct Rod {
  DirectionTable table;
  double s1 = 0;  // speed of the signal of end 1
  double s2 = 0;  // speed of the signal of end 2
  double Xn = 0;  // x of the observer (its y is 0)
  // How many drawing units above the rod the next matching picture goes. Before the first
  // calculation it is where a calculation leaves it.
  int Level = 2;
  double dt1 = 0;  // shift of the emission of end 1
  double dt2 = 0;  // shift of the emission of end 2
};

// The program-wide values a calculation leaves for the matching. Other windows write the same
// shared variables, and may run between the two clicks; so the window keeps its own copy and
// puts it back before it matches, and the matching gives the same result whatever they did.
struct LeftForMatching {
  double Y1 = 0, VX1 = 0, Y2 = 0, VX2 = 0;      // Y(1), VX(1), Y(2), VX(2)
  double X10 = 0, VX10 = 0, X20 = 0, VX20 = 0;  // the ends as read
  double X12 = 0, X21 = 0, X22 = 0;             // the observer, and where each signal arrives
  double VXiso = 0, Vs = 0, ML = 0;

  static LeftForMatching keep(const core::Program& P);
  void restore(core::Program& P) const;
};

// sqrt(1 - (VXiso/Vs)^2); a frame as fast as the signal or faster leaves the floating-point
// failure flags set.
double lorentzFactor(double VXiso, double Vs);

// The two emissions at absolute time 0 as seen in the moving frame: coordinate times in T1,
// T2, positions in X(1), X(2), velocities in VX(1), VX(2). Reads X1, X2, VX1, VX2 from
// X(1), X(2), VX(10), VX(20).
void transformLorentz(core::Program& P, double k);

// Galilean light travel in the moving frame with the speeds of the direction table: s1, s2,
// the times T1, T2 (also in Tret(10), Tret(20)) and the velocities relative to the observer.
void travelClassicIso(core::Program& P, Rod& rod);

// Galilean light travel in the absolute frame to the observer moving with VXiso: T1, T2 (also
// in Tret(10), Tret(20)), the observer where each signal arrives in X(21), X(22), and the
// velocities relative to the observer.
void travelClassicAso(core::Program& P, const Rod& rod);

// Matching under relativity: the other end's emission is shifted by the difference of the
// coordinate times, in one step.
void matchLorentz(core::Program& P, Rod& rod, Target target);

// One relaxation step of the matching in the moving frame: the shifted end's emission moves
// by a quarter of the remaining difference of arrival times. Returns the signal speed found.
double matchClassicIsoStep(core::Program& P, Rod& rod, Target target);

// One relaxation step of the matching in the absolute frame, with the observer moving on
// during the shift.
void matchClassicAsoStep(core::Program& P, Rod& rod, Target target);
// After the steps: the observer in X(13) where the shifted signal arrives, and the new time.
void finishClassicAso(core::Program& P, Target target);

}  // namespace simultaneity
