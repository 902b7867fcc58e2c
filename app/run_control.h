#pragma once

#include <functional>
#include <initializer_list>

#include "core/failure.h"
#include "core/program.h"
#include "ui/app.h"
#include "ui/form.h"

namespace app {

// The scale fields of the main window, by the scales they hold.
enum class Scale { ML, MT, MV, MA, Mv, MF, X0, Y0, Vs };

// Reads the main window's scale fields into the program's scales in the order given, each
// window's own: a field that holds no number fails the reading there (a Failure), the scales
// read before it kept. So does a closed main window.
void readScales(core::Program& P, ui::App& app, std::initializer_list<Scale> order);

// The steps between two output cycles, from the window's box that holds them: a count.
void readSteps(core::Program& P, const ui::TextBox& box);

// The run buttons of an experiment window, "Начать эксперимент", "Остановить", "Продолжить" and
// "Сделать NC0 шагов", and what is common to them: Stop ends the run at its next output cycle;
// Start and Continue read what the window asks, under the window's input message, clear the
// stop and run; the NC0 steps button reads what the window asks, sets the stop, so that the run
// ends after one output cycle, and runs. A reading that fails shows the message and runs
// nothing. The messages are given as the window writes them down, in Russian, and shown in the
// language chosen at the time, translated in the context of the window's name.
class RunControl {
 public:
  struct Buttons {
    ui::Button& start;
    ui::Button& stop;
    ui::Button& resume;  // "Продолжить"
    ui::Button& steps;   // "Сделать NC0 шагов"
  };
  struct Actions {
    // Reads the inputs and builds the initial state; false when there is nothing to run.
    std::function<bool()> start{};
    // What comes before the motion once the inputs are read, where a window has it as a phase
    // of its own with its own message; false when the start is refused.
    std::function<bool()> prepare{};
    core::Message prepareFailed{};
    // What "Продолжить" reads before the run goes on; nothing when empty.
    std::function<void()> resume{};
    // What "Сделать NC0 шагов" reads before its steps; nothing when empty.
    std::function<void()> steps{};
    // The run itself, on the shared loop.
    std::function<void()> run{};
  };

  RunControl(ui::Form& form, const core::Message& badInput, const Buttons& buttons,
             Actions actions);

 private:
  core::Message shown(const core::Message& m) const;
  void start();
  void resume();
  void steps();

  ui::Form& form_;
  core::Message badInput_;
  Actions actions_;
};

}  // namespace app
