/*
 * Checks that faults left in the floating-point status flags reach the caller as core::Failure
 * through checkFp, that FpFlagsKeeper confines a scope's faults to it, that checkedValue refuses
 * non-finite values and that core arrays reject indices past their bounds. The flags are cleared
 * before each check and at the end, so no leftover flag makes a later check throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/array.h"
#include "core/failure.h"

namespace {

TEST(Failure, FloatingPointFailuresAreCaughtByTheFlags) {
  // volatile makes each operation happen at run time, so its flag is raised where the test checks
  // it rather than the result being folded in by the compiler.
  volatile double zero = 0, one = 1, big = 1e308, minusOne = -1;
  core::clearFpFlags();
  EXPECT_NO_THROW(core::checkFp());
  volatile double r = one / zero;
  EXPECT_THROW(core::checkFp(), core::Failure);
  core::clearFpFlags();
  r = big * big;
  EXPECT_THROW(core::checkFp(), core::Failure);
  core::clearFpFlags();
  r = std::sqrt(static_cast<double>(minusOne));
  EXPECT_THROW(core::checkFp(), core::Failure);
  core::clearFpFlags();
  (void)r;
}

TEST(Failure, KeeperRestoresTheCallersFlags) {
  volatile double zero = 0, one = 1;
  core::clearFpFlags();
  {
    core::FpFlagsKeeper keep;
    volatile double r = one / zero;  // a failure inside the kept call ...
    (void)r;
  }
  EXPECT_NO_THROW(core::checkFp());  // ... does not reach the caller
  volatile double r = one / zero;
  (void)r;
  {
    core::FpFlagsKeeper keep;
    core::clearFpFlags();  // and a clear inside it does not hide the caller's failure
  }
  EXPECT_THROW(core::checkFp(), core::Failure);
  core::clearFpFlags();
}

TEST(Failure, CheckedValueRefusesWhatIsNoFiniteNumber) {
  core::clearFpFlags();
  EXPECT_EQ(core::checkedValue(2.5), 2.5);
  EXPECT_THROW(core::checkedValue(std::numeric_limits<double>::infinity()), core::Failure);
  EXPECT_THROW(core::checkedValue(std::nan("")), core::Failure);
}

TEST(CheckedArrays, IndexOutsideTheDocumentedRangeFails) {
  // Both bounds are included: indices 0 to 13, fourteen elements.
  core::Array<0, 13> Z;
  Z(0) = 1;
  Z(13) = 2;
  EXPECT_EQ(Z(13), 2);
  EXPECT_THROW(Z(14), core::Failure);
  EXPECT_THROW(Z(-1), core::Failure);

  core::DynArray work(100);
  EXPECT_EQ(work(100), 0);
  EXPECT_THROW(work(101), core::Failure);
  work.resize(200);
  EXPECT_NO_THROW(work(200));
}

}  // namespace
