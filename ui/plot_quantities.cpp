#include "ui/plot_quantities.h"

#include <QLabel>
#include <algorithm>
#include <map>
#include <utility>

#include "core/tr.h"
#include "ui/form.h"
#include "ui/script_line.h"

namespace ui {

namespace {

// The experiment windows: their runs make output cycles. The calculation windows compute once
// per click and have nothing that grows.
const char* const kRunWindows[] = {"Form5", "Form6", "Form9", "Form12", "Form13"};

// Result boxes without a label of their own, and the control whose caption names each.
struct NamedBy {
  const char* form;
  const char* box;
  const char* control;
};
const NamedBy kNamedBy[] = {
    {"Form5", "Text15", "Check1"},   {"Form5", "Text16", "Check2"},
    {"Form5", "Text13", "Check3"},   {"Form5", "Text14", "Check4"},
    {"Form6", "Text20", "Option10"}, {"Form6", "Text22", "Option13"},
    {"Form6", "Text18", "Option11"}, {"Form9", "Text27", "Check8"},
    {"Form9", "Text33", "Check9"},   {"Form12", "Text22", "Label16"},
    {"Form12", "Text23", "Label17"}, {"Form12", "Text18", "Label29"},
    {"Form12", "Text29", "Label22"}, {"Form12", "Text30", "Label23"},
    {"Form12", "Text34", "Label27"}, {"Form13", "Text22", "Check4"},
    {"Form13", "Text23", "Check5"},  {"Form13", "Text24", "Check6"},
    {"Form13", "Text25", "Check7"},
};

// The units of the quantities whose captions do not carry one, by window and caption (a law of
// the potentials window renames some boxes, and their units change with the names).
using Units = std::map<std::string, std::string>;

Units makeUnits(const std::string& form) {
  const std::string m = VTR_NOOP("Plot", "м"), ms = VTR_NOOP("Plot", "м/с"),
                    ms2 = VTR_NOOP("Plot", "м/с²"), N = VTR_NOOP("Plot", "Н"),
                    deg = VTR_NOOP("Plot", "град"), s = VTR_NOOP("Plot", "с"),
                    J = VTR_NOOP("Plot", "Дж"), perS = VTR_NOOP("Plot", "1/с");
  if (form == "Form5") {
    return {{"Начальная энергия", J},
            {"Затраченная работа", J},
            {"FX1", N},
            {"FX2", N},
            {"FX13", N},
            {"FX23", N}};
  }
  if (form == "Form9") {
    return {{"QV1", deg},
            {"QV2", deg},
            {"Qn1", deg},
            {"Qn2", deg},
            {"Qn3", deg},
            {"Qk1", deg},
            {"Qk2", deg},
            {"Qk3", deg},
            {"Tn2", s},
            {"Tk1", s},
            {"Xn2", m},
            {"Yn2", m},
            {"Xk1", m},
            {"Yk1", m},
            {"vn", perS},
            {"vk", perS},
            {"vsr= (vn+vk)/2", perS},
            {"v=1/(Tk1-Tn1)", perS}};
  }
  if (form == "Form12") {
    Units u;
    for (const char* q : {"X1", "Y1", "X2", "Y2", "R12", "R21", "Rsh"}) u[q] = m;
    for (const char* q : {"VX1", "VY1", "VX2", "VY2", "Vr2", "Vt2"}) u[q] = ms;
    for (const char* q : {"AX1", "AY1", "AX2", "AY2", "Ar2", "At2"}) u[q] = ms2;
    for (const char* q : {"F21", "FX21", "FY21", "F12", "FX12", "FY12"}) u[q] = N;
    for (const char* q : {"Q1", "Q2", "Q31", "Q32", "Q3"}) u[q] = deg;
    for (const char* q : {"T1", "T2"}) u[q] = s;
    return u;
  }
  if (form == "Form13") {
    Units u;
    for (const char* q : {"VX1", "VY1", "V1", "VX2", "VY2", "V2"}) u[q] = ms;
    for (const char* q : {"X1", "Y1", "X2", "Y2", "dR", "dR1", "dR2"}) u[q] = m;
    for (const char* q : {"FX21", "FY21", "FX12", "FY12"}) u[q] = N;
    for (const char* q : {"mV", "mV0"}) u[q] = VTR_NOOP("Plot", "кг·м/с");
    for (const char* q : {"E", "E0"}) u[q] = J;
    return u;
  }
  return {};
}

const Units& unitsOf(const std::string& form) {
  static const std::map<std::string, Units> all = [] {
    std::map<std::string, Units> m;
    for (const char* f : kRunWindows) m[f] = makeUnits(f);
    return m;
  }();
  static const Units none;
  const auto it = all.find(form);
  return it == all.end() ? none : it->second;
}

// A caption as a name on a plot: without the blanks around it, the "+" of a check box that
// adds a plot, and the "=" of a caption that leads to its box.
std::string asName(std::string caption) {
  caption = trimmed(caption);
  if (!caption.empty() && caption.front() == '+') caption = trimmed(caption.substr(1));
  while (!caption.empty() && (caption.back() == '=' || caption.back() == ' ')) caption.pop_back();
  return caption;
}

std::string captionOf(const Control& c) {
  if (const auto* l = dynamic_cast<const Label*>(&c)) return l->caption();
  if (const auto* p = dynamic_cast<const Pressable*>(&c)) return p->caption();
  return {};
}

}  // namespace

bool plotsRuns(const std::string& formName) {
  return std::any_of(std::begin(kRunWindows), std::end(kRunWindows),
                     [&](const char* n) { return formName == n; });
}

std::string PlotQuantity::title() const {
  return unit.empty() ? caption : caption + ", " + unit;
}

PlotQuantity timeQuantity() {
  return {"T", "T", core::translate("Plot", "с"),
          core::translate("Plot", "T — время модели в конце цикла вывода, с")};
}

PlotQuantity quantityOf(const Form& form, const ResultBox& box) {
  PlotQuantity q;
  q.name = box.name();
  // The caption as shown names the quantity; its Russian source finds the unit.
  std::string source;
  if (box.label() != nullptr) {
    q.caption = asName(box.label()->text().toStdString());
    source = asName(form.sourceText(box.label()));
  }
  for (const NamedBy& n : kNamedBy) {
    if (q.caption.empty() && form.name() == n.form && box.name() == n.box) {
      if (const Control* c = form.find(n.control)) {
        q.caption = asName(captionOf(*c));
        source = asName(form.sourceText(c->widget()));
      }
    }
  }
  if (q.caption.empty()) q.caption = source = box.name();
  const Units& units = unitsOf(form.name());
  if (const auto it = units.find(source); it != units.end()) {
    q.unit = core::translate("Plot", it->second);
  }
  q.tip = box.toolTip();
  return q;
}

std::string axisTitle(const std::vector<PlotQuantity>& quantities) {
  if (quantities.empty()) return {};
  const std::string& unit = quantities.front().unit;
  const bool shared = !unit.empty() && std::all_of(quantities.begin(), quantities.end(),
                                                   [&](const auto& q) { return q.unit == unit; });
  std::string title;
  for (const PlotQuantity& q : quantities) {
    if (!title.empty()) title += shared ? ", " : "; ";
    title += shared ? q.caption : q.title();
  }
  return shared ? title + ", " + unit : title;
}

}  // namespace ui
