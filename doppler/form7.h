#pragma once

#include "ui/app.h"
#include "ui/canvas.h"
#include "ui/form.h"

namespace doppler {

// The notation of the transforms window: both frames, the two bodies with their own axes and
// velocities, the line of sight and the angles measured against it.
class Form7 : public ui::Form {
 public:
  static constexpr int kWidth = 578;
  static constexpr int kHeight = 374;

  explicit Form7(ui::App& app);
  void load() override;

 private:
  ui::Canvas diagram_{kWidth, kHeight, ui::kWhite};

 public:
  ui::PictureBox Picture1{*this, "Picture1", diagram_, ui::Twips{0, 0, kWidth * 15, kHeight * 15}};
};

// Draws the diagram in pixel coordinates of a canvas of Form7's size.
void drawTransformScheme(ui::Canvas& canvas);

}  // namespace doppler
