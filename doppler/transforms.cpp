#include "doppler/transforms.h"

#include <cmath>

#include "core/failure.h"
#include "core/numtext.h"
#include "core/retardation.h"

namespace doppler {

namespace {

double length(double x, double y) {
  return std::sqrt(x * x + y * y);
}

// The line of sight in the moving frame is shown in (-Pi, Pi] ...
double reducedAbovePi(const core::Program& P, double a) {
  return a > P.Pi ? a - 2 * P.Pi : a;
}

// ... and the angles measured from it are lifted when they fall below -Pi.
double raisedBelowMinusPi(const core::Program& P, double a) {
  return a < -P.Pi ? a + 2 * P.Pi : a;
}

}  // namespace

void calculateTransforms(core::Program& P, const TransformInput& in, const TransformOptions& opt,
                         TransformDisplay& out) {
  const double VXiso = P.VXiso;
  const double taso = in.taso;
  const bool classical = opt.formula == Formula::Classical;

  // The absolute-frame data; the source may be moved back to where its signal left.
  const double X1aso = in.receiver.X, Y1aso = in.receiver.Y;
  const double VX1aso = in.receiver.VX, VY1aso = in.receiver.VY;
  double X2aso = in.source.X, Y2aso = in.source.Y;
  const double VX2aso = in.source.VX, VY2aso = in.source.VY;
  double t1 = taso;
  double t2 = taso;

  // Every intermediate box starts from 0, so that a box the chosen options leave alone does
  // not keep a value of an earlier calculation with other options.
  for (Shown s : {Shown::LorentzRoot, Shown::X1Matched, Shown::X2Matched, Shown::RetardTime,
                  Shown::T2Retarded, Shown::X2Unretarded, Shown::Y2Unretarded, Shown::T1Matched,
                  Shown::T2Matched, Shown::T1iso, Shown::T2iso, Shown::DtIso, Shown::X2Lorentz,
                  Shown::Y2Matched, Shown::X1Lorentz, Shown::Y1Matched, Shown::SignalAngle}) {
    out.show(s, 0);
  }
  out.show(Shown::X2Unretarded, X2aso);
  out.show(Shown::Y2Unretarded, Y2aso);

  // Moves the source back along its velocity to where the signal now arriving left it, dT
  // earlier, and shows where it was, dT and its new time.
  auto retardSource = [&](double& X2, double& Y2, double VX2, double VY2, double dT) {
    X2 = X2 - VX2 * dT;
    Y2 = Y2 - VY2 * dT;
    t2 = t2 - dT;
    out.show(Shown::X2Unretarded, X2 + VX2 * dT);
    out.show(Shown::Y2Unretarded, Y2 + VY2 * dT);
    out.show(Shown::RetardTime, dT);
    out.show(Shown::T2Retarded, t2);
  };

  if (opt.retardation == Retardation::InAso) {
    retardSource(X2aso, Y2aso, VX2aso, VY2aso,
                 core::Zap(P, X1aso, Y1aso, X2aso, Y2aso, VX2aso, VY2aso));
  }

  // The absolute-frame angles are left as they come out of AngleRad.
  const double V1aso = length(VX1aso, VY1aso);
  const double V2aso = length(VX2aso, VY2aso);
  const double Q3aso = core::AngleRad(P, X1aso - X2aso, Y1aso - Y2aso);
  const double Q1aso = core::AngleRad(P, VX1aso, VY1aso) - Q3aso;
  const double Q2aso = core::AngleRad(P, VX2aso, VY2aso) - Q3aso;

  double X1iso, Y1iso, X2iso, Y2iso, VX1iso, VY1iso, VX2iso, VY2iso;
  if (classical) {
    X1iso = X1aso - VXiso * taso;
    Y1iso = Y1aso;
    X2iso = X2aso - VXiso * taso;
    Y2iso = Y2aso;
    VX1iso = VX1aso - VXiso;
    VY1iso = VY1aso;
    VX2iso = VX2aso - VXiso;
    VY2iso = VY2aso;
  } else {
    const double Vs2 = P.Vs * P.Vs;
    const double k = std::sqrt(1 - (VXiso / P.Vs) * (VXiso / P.Vs));
    out.show(Shown::LorentzRoot, k);
    // Both positions are taken at taso, also when the source was moved back in time above.
    X1iso = (X1aso - VXiso * taso) / k;
    Y1iso = Y1aso;
    X2iso = (X2aso - VXiso * taso) / k;
    Y2iso = Y2aso;
    const double d1 = 1 - VX1aso * VXiso / Vs2;
    const double d2 = 1 - VX2aso * VXiso / Vs2;
    VY1iso = VY1aso * k / d1;
    VX1iso = (VX1aso - VXiso) / d1;
    VY2iso = VY2aso * k / d2;
    VX2iso = (VX2aso - VXiso) / d2;

    // Checked before they are stored, so that a failed transform leaves the shared times alone.
    P.T1 = core::checkedValue((t1 - VXiso * X1aso / Vs2) / k);
    P.T2 = core::checkedValue((t2 - VXiso * X2aso / Vs2) / k);
    const double dt = P.T1 - P.T2;
    out.show(Shown::T1iso, core::cutTo(P.T1, P.RoundFactor));
    out.show(Shown::T2iso, core::cutTo(P.T2, P.RoundFactor));
    out.show(Shown::DtIso, core::cutTo(dt, P.RoundFactor));
    out.show(Shown::X1Lorentz, X1iso);
    out.show(Shown::X2Lorentz, X2iso);
    t1 = P.T1;
    t2 = P.T2;

    // Events simultaneous in the absolute frame are not so in the moving one: each body is
    // moved along its own track to the chosen common time.
    switch (opt.matching) {
      case TimeMatching::ToSource:
        X1iso = X1iso - VX1iso * dt;
        Y1iso = Y1iso - VY1iso * dt;
        t1 = t2 = P.T2;
        break;
      case TimeMatching::ToReceiver:
        X2iso = X2iso + VX2iso * dt;
        Y2iso = Y2iso + VY2iso * dt;
        t1 = t2 = P.T1;
        break;
      case TimeMatching::ToOrigin:
        X1iso = X1iso - VX1iso * P.T1;
        Y1iso = Y1iso - VY1iso * P.T1;
        X2iso = X2iso - VX2iso * P.T2;
        Y2iso = Y2iso - VY2iso * P.T2;
        t1 = t2 = 0;
        break;
      case TimeMatching::None:
        break;
    }
    out.show(Shown::X1Matched, X1iso);
    out.show(Shown::Y1Matched, Y1iso);
    out.show(Shown::X2Matched, X2iso);
    out.show(Shown::Y2Matched, Y2iso);
    out.show(Shown::T1Matched, core::cutTo(t1, P.RoundFactor));
    out.show(Shown::T2Matched, core::cutTo(t2, P.RoundFactor));
  }

  out.show(Shown::X2Unretarded, X2iso);
  out.show(Shown::Y2Unretarded, Y2iso);

  if (opt.retardation == Retardation::InIso) {
    if (classical && !opt.mediumDrag) {
      // The medium rests in the absolute frame, so in the moving frame the signal is slower
      // or faster by direction: its speed along the absolute-frame line of sight, from the
      // retarded source to the receiver, is the one that reaches the receiver. (A solution
      // with the nominal Vs would be thrown away here; solving it anyway could only refuse
      // data this case handles, such as a source as fast as Vs in the moving frame.)
      const double dTa = core::Zap(P, X1aso, Y1aso, X2aso, Y2aso, VX2aso, VY2aso);
      P.X(2) = X2aso - VX2aso * dTa;
      P.Y(2) = Y2aso - VY2aso * dTa;
      const double a = reducedAbovePi(P, core::AngleRad(P, X1aso - P.X(2), Y1aso - P.Y(2)));
      const double sx = in.Vs0 * std::cos(a) - VXiso;
      const double sy = in.Vs0 * std::sin(a);
      P.Vs = length(sx, sy);
      out.show(Shown::SignalAngle, core::AngleRad(P, sx, sy) * P.RadToDeg);
    }
    retardSource(X2iso, Y2iso, VX2iso, VY2iso,
                 core::Zap(P, X1iso, Y1iso, X2iso, Y2iso, VX2iso, VY2iso));
  }

  const double V1iso = length(VX1iso, VY1iso);
  const double V2iso = length(VX2iso, VY2iso);
  const double Q3iso = reducedAbovePi(P, core::AngleRad(P, X1iso - X2iso, Y1iso - Y2iso));
  const double Q1iso = raisedBelowMinusPi(P, core::AngleRad(P, VX1iso, VY1iso) - Q3iso);
  const double Q2iso = raisedBelowMinusPi(P, core::AngleRad(P, VX2iso, VY2iso) - Q3iso);
  const double VX12 = VX1iso - VX2iso;
  const double VY12 = VY1iso - VY2iso;
  const double V12iso = length(VX12, VY12);
  const double Q12iso = raisedBelowMinusPi(P, core::AngleRad(P, VX12, VY12) - Q3iso);

  out.show(Shown::X1iso, X1iso);
  out.show(Shown::X2iso, X2iso);
  out.show(Shown::Y1iso, Y1iso);
  out.show(Shown::Y2iso, Y2iso);
  out.show(Shown::VX1iso, VX1iso);
  out.show(Shown::VX2iso, VX2iso);
  out.show(Shown::VY1iso, VY1iso);
  out.show(Shown::VY2iso, VY2iso);
  out.show(Shown::SignalSpeed, P.Vs);
  out.show(Shown::V1aso, V1aso);
  out.show(Shown::V2aso, V2aso);
  out.show(Shown::Q1aso, Q1aso * P.RadToDeg);
  out.show(Shown::Q2aso, Q2aso * P.RadToDeg);
  out.show(Shown::V1iso, V1iso);
  out.show(Shown::V2iso, V2iso);
  out.show(Shown::Q1iso, Q1iso * P.RadToDeg);
  out.show(Shown::Q2iso, Q2iso * P.RadToDeg);
  out.show(Shown::Q3aso, Q3aso * P.RadToDeg);
  out.show(Shown::Q3iso, Q3iso * P.RadToDeg);
  out.show(Shown::Q12iso, Q12iso * P.RadToDeg);
  out.show(Shown::V12iso, V12iso);

  if (opt.drawAso) {
    out.drawBodies(Frame::Aso, {X1aso, Y1aso, VX1aso, VY1aso}, {X2aso, Y2aso, VX2aso, VY2aso});
  }
  out.drawBodies(Frame::Iso, {X1iso, Y1iso, VX1iso, VY1iso}, {X2iso, Y2iso, VX2iso, VY2iso});

  // The ratio is the received frequency of a source of frequency 1.
  out.show(Shown::Ratio, dopplerFrequency(opt.formula, Q1iso, Q2iso, {V1iso, V2iso, P.Vs, 1}));
}

}  // namespace doppler
