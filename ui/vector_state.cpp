#include "ui/vector_state.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

namespace ui {

namespace {

// Compiled for the processors that have the wide registers, called only on them.
__attribute__((target("avx"))) void zeroUpperHalves() {
  _mm256_zeroupper();
}

}  // namespace

void clearVectorState() {
  static const bool wide = __builtin_cpu_supports("avx");
  if (wide) zeroUpperHalves();
}

}  // namespace ui

#else

namespace ui {

void clearVectorState() {}

}  // namespace ui

#endif
