#pragma once

namespace ui {

// The toolkit's own vector code may leave the upper halves of the processor's wide vector
// registers in use, and until they are cleared every scalar floating-point instruction of the
// models pays for it (runs several times slower). The windows clear them where toolkit work
// ends and a model's steps begin: when a run starts and after each of its yields.
void clearVectorState();

}  // namespace ui
