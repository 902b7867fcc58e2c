#pragma once

#include "core/array.h"
#include "doppler/doppler_formula.h"

namespace doppler {

// The most period boundaries a run records.
inline constexpr int kMaxBoundaries = 20;

// One record per detected period boundary, i = 1 ... 20; index 0 holds the start. Period i
// runs from boundary i to boundary i + 1.
struct PeriodRecords {
  using Record = core::Array<0, kMaxBoundaries>;
  Record Q3;           // direction of the line of view (source to receiver), radians
  Record Q1, Q2;       // receiver's and source's velocity against the line of view, radians
  Record Tn2;          // emission time of the signal that started the period
  Record Xn2, Yn2;     // where the source was taken to be then
  Record Xk1, Yk1;     // where the receiver was taken to be when it received that signal
  Record Tk1;          // reception time on the receiver's clock
  Record vn, vk, vsr;  // calculated frequency at the period's start, at its end, their mean
  Record vobs;         // observed frequency, 1 / (Tk1(i + 1) - Tk1(i))

  // Everything back to 0, as when the window opens.
  void clear();
};

}  // namespace doppler
