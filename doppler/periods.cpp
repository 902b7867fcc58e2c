/*
 * Resets every period record of a run to zero.
 */
#include "doppler/periods.h"

namespace doppler {

void PeriodRecords::clear() {
  for (Record* r : {&Q3, &Q1, &Q2, &Tn2, &Xn2, &Yn2, &Xk1, &Yk1, &Tk1, &vn, &vk, &vsr, &vobs}) {
    r->fill(0);
  }
}

}  // namespace doppler
