#pragma once

#include <string>
#include <vector>

namespace ui {

class Form;
class ResultBox;

// Whether the window's runs have output cycles, and so a plot that grows with them.
bool plotsRuns(const std::string& formName);

// A quantity as a plot names it: the program time T or a result box of the window.
struct PlotQuantity {
  std::string name;     // "T", or the box's name
  std::string caption;  // what the window calls it ("X2"; "T")
  std::string unit;     // empty when the caption carries it or it has none
  std::string tip;      // what it is, for the hint beside its choice
  // "X2, м": the caption with its unit.
  std::string title() const;
};

// The program time of the output cycle, which `record` writes first in every row.
PlotQuantity timeQuantity();
// A result box as the window shows it now: its label, or for a box without one the caption of
// the control that names it (a check box or label beside it, whose caption a law may change).
PlotQuantity quantityOf(const Form& form, const ResultBox& box);
// The title of an axis that shows these quantities: "X2, Y2, м" when they share one unit,
// otherwise their titles one after another.
std::string axisTitle(const std::vector<PlotQuantity>& quantities);

}  // namespace ui
