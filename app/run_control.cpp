/*
 * Wires an experiment window's run buttons to its actions, and copies the main window's scale
 * fields into the program. Each button's reading step runs inside ui::attempt, which shows the
 * translated message on failure, and then the handler returns without running. The shared StopFlag
 * in form_.P sets how far a run goes: start and resume clear it, while the steps and stop buttons
 * set it.
 */
#include "app/run_control.h"

#include "app/form1.h"
#include "core/tr.h"
#include "ui/attempt.h"

namespace app {

void readScales(core::Program& P, ui::App& app, std::initializer_list<Scale> order) {
  Form1& f1 = mainForm(app);
  for (Scale s : order) {
    switch (s) {
      case Scale::ML:
        P.ML = f1.Text19.value();
        break;
      case Scale::MT:
        P.MT = f1.Text18.value();
        break;
      case Scale::MV:
        P.MV = f1.Text57.value();
        break;
      case Scale::MA:
        P.MA = f1.Text2.value();
        break;
      case Scale::Mv:
        P.Mv = f1.Text1.value();
        break;
      case Scale::MF:
        P.MF = f1.Text27.value();
        break;
      case Scale::X0:
        P.X0 = f1.Text4.value();
        break;
      case Scale::Y0:
        P.Y0 = f1.Text3.value();
        break;
      case Scale::Vs:
        P.Vs = f1.Text12.value();
        break;
    }
  }
}

void readSteps(core::Program& P, const ui::TextBox& box) {
  P.NC0 = box.count();
}

RunControl::RunControl(ui::Form& form, const core::Message& badInput, const Buttons& buttons,
                       Actions actions)
    : form_(form), badInput_(badInput), actions_(std::move(actions)) {
  buttons.start.onClick([this] { start(); });
  buttons.stop.onClick([this] { form_.P.StopFlag = 1; });
  buttons.resume.onClick([this] { resume(); });
  buttons.steps.onClick([this] { steps(); });
}

core::Message RunControl::shown(const core::Message& m) const {
  // Only the text is translated, with the window's name as context; the title and kind pass
  // through unchanged.
  return {core::translate(form_.name().c_str(), m.text), m.title, m.kind};
}

void RunControl::start() {
  bool go = false;
  if (!ui::attempt(form_.app.dialogs, shown(badInput_), [&] { go = actions_.start(); })) return;
  if (go && actions_.prepare) {
    go = false;
    if (!ui::attempt(form_.app.dialogs, shown(actions_.prepareFailed),
                     [&] { go = actions_.prepare(); })) {
      return;
    }
  }
  // When start or prepare returns false, nothing runs and StopFlag keeps its old value, with no
  // message shown.
  if (!go) return;
  form_.P.StopFlag = 0;
  actions_.run();
}

void RunControl::resume() {
  // Without a resume action, the run goes straight on from the current state.
  if (actions_.resume && !ui::attempt(form_.app.dialogs, shown(badInput_), actions_.resume)) return;
  form_.P.StopFlag = 0;
  actions_.run();
}

void RunControl::steps() {
  if (actions_.steps && !ui::attempt(form_.app.dialogs, shown(badInput_), actions_.steps)) return;
  // Set before running, so the loop ends at its first output cycle, after NC0 steps.
  form_.P.StopFlag = 1;
  actions_.run();
}

}  // namespace app
