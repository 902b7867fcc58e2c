/*
 * Turns raised floating-point flags or a non-finite value into a Failure that names where it
 * happened.
 */
#include "core/failure.h"

#include <cmath>

namespace core {

#if defined(__x86_64__)
static_assert(FE_INVALID == 0x01 && FE_DIVBYZERO == 0x04 && FE_OVERFLOW == 0x08,
              "the inline flag test reads the machine's own flag bits");
#endif

void fpFailure(const char* where, int raised) {
  std::string what = where;
  // Each raised flag adds its own phrase, so overflow with invalid at "step" gives "step:
  // overflow: invalid operation".
  if (raised & FE_DIVBYZERO) what += ": division by zero";
  if (raised & FE_OVERFLOW) what += ": overflow";
  if (raised & FE_INVALID) what += ": invalid operation";
  throw Failure(what);
}

double checkedValue(double v, const char* where) {
  checkFp(where);
  if (!std::isfinite(v)) throw Failure(std::string(where) + ": not a finite number");
  return v;
}

}  // namespace core
