#pragma once

#include "core/tr.h"
#include "ui/app.h"
#include "ui/form.h"

namespace app {

// The About window: a short help on the buttons of every window.
class Form2 : public ui::Form {
 public:
  explicit Form2(ui::App& app);
  void load() override;

 protected:
  void languageChanged() override;

 public:
  ui::TextArea Text1{*this, "Text1", ui::Twips{0, 0, 8115, 3375}};
  ui::Label Label1{
      *this, "Label1",
      VTR_NOOP("Form2", "Vornel1: опыты с моделями тел для проверки принципов относительности"),
      ui::Twips{120, 3480, 7935, 420}};
};

}  // namespace app
