#include "app/form2.h"

#include "app/helptext.h"

namespace app {

Form2::Form2(ui::App& app) : ui::Form(app, "Form2", "Vornel1   form 2    About program ") {
  setGeometryTwips(615, 945, 8115, 3915);
  setFixedSize(size());
}

void Form2::load() {
  Text1.setText(helpText());
}

}  // namespace app
