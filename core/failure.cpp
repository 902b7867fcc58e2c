#include "core/failure.h"

#include <cmath>

namespace core {

void checkFp(const char* where) {
  const int raised = std::fetestexcept(kFailingFpFlags);
  if (raised == 0) return;
  std::string what = where;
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
