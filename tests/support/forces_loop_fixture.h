#pragma once

#include <gtest/gtest.h>

#include <cfenv>

#include "forces/laws.h"
#include "forces/loop.h"

namespace testsupport {

// The loop of the potentials window driven step by step, the time advanced as the run loop
// advances it: two bodies of 20 and 1 under Newton's law with K = 100, signals at 20 m/s.
class LoopFixture : public ::testing::Test {
 protected:
  LoopFixture() {
    P.setSharedConstants();
    P.Vs = 20;
    P.Vs2 = 400;
    P.Niter = 10;
    S.m01 = S.m1 = 20;
    S.m02 = S.m2 = 1;
    S.K = 100;
    S.dt0 = 0.001;
    S.Law = forces::kNewton;
  }

  void start() {
    loop.start();
    std::feclearexcept(FE_ALL_EXCEPT);
  }
  void steps(long n) {
    for (long i = 0; i < n; ++i) {
      loop.step();
      P.T = P.T + P.dt;
    }
    core::checkFp("steps");
  }

  core::Program P;
  core::ForcesState& S = P.forces;
  forces::MotionFlags motion;
  forces::LoopFlags flags;
  forces::Loop loop{P, motion, flags};
};

}  // namespace testsupport
