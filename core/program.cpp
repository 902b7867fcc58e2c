/*
 * Sets the program-wide constants and sizes WorkArray. setShortPi replaces only Pi, RadToDeg and
 * RoundFactor and leaves the others as before.
 */
#include "core/program.h"

namespace core {

void Program::setSharedConstants() {
  Pi = 3.14159265358979;
  RadToDeg = 180 / Pi;
  RoundFactor = 1000000;
  LightSpeed = 2.9979e8;
  ElementaryCharge = 1e-19 * 1.60218;
  WorkArray.resize(100);
}

void Program::setShortPi() {
  Pi = 3.141592654;
  RadToDeg = 180 / 3.141592654;
  RoundFactor = 1000000;
}

}  // namespace core
