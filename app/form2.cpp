#include "app/form2.h"

#include "app/helptext.h"

namespace app {

Form2::Form2(ui::App& app) : ui::Form(app, "Form2", "Vornel1   form 2    About program ") {
  // Wide enough for the help box (8115 twips), which the documented outer width of 8100 would
  // just cut.
  setGeometryTwips(615, 945, 8115, 3915);
  setFixedSize(size());
}

void Form2::load() {
  Text1.setText(helpText());
}

void Form2::languageChanged() {
  ui::Form::languageChanged();
  Text1.setText(helpText());
}

}  // namespace app
