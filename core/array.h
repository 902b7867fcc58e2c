#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/failure.h"

namespace core {

[[noreturn]] void indexFailure(long index, long lo, long hi);

// A fixed array of reals with the index range Lo..Hi of its program name; an index outside
// the range is a Failure, as everywhere else in the program.
template <int Lo, int Hi, typename T = double>
class Array {
  static_assert(Lo <= Hi);

 public:
  static constexpr int kLo = Lo;
  static constexpr int kHi = Hi;

  T& operator()(int i) { return data_[offset(i)]; }
  const T& operator()(int i) const { return data_[offset(i)]; }
  void fill(T v) { data_.fill(v); }

  // Whether every index of lo..hi is one of this array's.
  static constexpr bool holds(int lo, int hi) { return Lo <= lo && hi <= Hi; }
  // Element i with no range check: for loops whose whole index range was checked once.
  T& unchecked(int i) { return data_[static_cast<std::size_t>(i - Lo)]; }
  const T& unchecked(int i) const { return data_[static_cast<std::size_t>(i - Lo)]; }

 private:
  static std::size_t offset(int i) {
    if (i < Lo || i > Hi) indexFailure(i, Lo, Hi);
    return static_cast<std::size_t>(i - Lo);
  }
  std::array<T, Hi - Lo + 1> data_{};
};

// An array of reals indexed from 0 whose size a window may change (the shared work array).
class DynArray {
 public:
  explicit DynArray(int upper = -1) { resize(upper); }
  // Indices 0..upper, all 0 (as a fresh dimension gives).
  void resize(int upper) { data_.assign(static_cast<std::size_t>(upper + 1), 0.0); }
  int upper() const { return static_cast<int>(data_.size()) - 1; }

  double& operator()(int i) { return data_[offset(i)]; }
  double operator()(int i) const { return data_[offset(i)]; }

 private:
  std::size_t offset(int i) const {
    if (i < 0 || i > upper()) indexFailure(i, 0, upper());
    return static_cast<std::size_t>(i);
  }
  std::vector<double> data_;
};

}  // namespace core
