/*
 * Raises the Failure for an index outside an array's range, naming both bounds.
 */
#include "core/array.h"

namespace core {

void indexFailure(long index, long lo, long hi) {
  throw Failure("index " + std::to_string(index) + " outside " + std::to_string(lo) + ".." +
                std::to_string(hi));
}

}  // namespace core
