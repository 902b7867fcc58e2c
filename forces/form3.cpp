#include "forces/form3.h"

#include <cmath>

#include "core/numtext.h"
#include "forces/laws.h"

namespace forces {

Form3::Form3(ui::App& app)
    : ui::Form(app, "Form3",
               VTR_NOOP("Form3",
                        "Vornel1     Form3          Анализ различий в уравнениях ОТО1 и ОТО2")) {
  // The documented 9315 x 1875 is the outer size with the title bar; the client area is made
  // as large as the rows reach, with the margin they keep on the left.
  setGeometryTwips(1300, 400, 9375, 1965);
  setFixedSize(size());

  ui::addCaption(*this, "FX(k2) / F(12)", ui::Twips{600, 0, 1575, 240});
  ui::addCaption(*this, "FX(k6) / F(12)", ui::Twips{2760, 0, 1575, 240});
  ui::addCaption(*this, "FX(k8) / F(12)", ui::Twips{5280, 0, 1575, 240});
  ui::addCaption(*this, VTR_NOOP("Form3", "SumOTO1 / F(12), %"), ui::Twips{6840, 240, 1500, 285});
  ui::addCaption(*this, VTR_NOOP("Form3", "SumOTO2 / F(12), %"), ui::Twips{6840, 600, 1500, 285});
  ui::addCaption(*this, "FX(k2) / F(21)", ui::Twips{600, 960, 1575, 240});
  ui::addCaption(*this, "FX(k6) / F(21)", ui::Twips{2760, 960, 1575, 240});
  ui::addCaption(*this, "FX(k8) / F(21)", ui::Twips{5280, 960, 1575, 240});
  ui::addCaption(*this, VTR_NOOP("Form3", "SumOTO1 / F(21), %"), ui::Twips{6840, 1200, 1500, 285});
  ui::addCaption(*this, VTR_NOOP("Form3", "SumOTO2 / F(21), %"), ui::Twips{6840, 1560, 1500, 285});

  // The documented boxes are too narrow for the shares and percents, which run to 15 digits
  // and an exponent: as result boxes they widen, and the rows with them.

  showTranslated(Check1.widget(), ui::TranslatedTexts::Part::ToolTip,
                 VTR_NOOP("Form3", "включать член с k8 в сумму долей силы F(12) по ОТО №2"));
  showTranslated(Check2.widget(), ui::TranslatedTexts::Part::ToolTip,
                 VTR_NOOP("Form3", "включать член с k8 в сумму долей силы F(21) по ОТО №2"));
}

void Form3::showComparison() {
  core::Program& P = this->P;
  // Percent of a sum, cut to six decimals; the single shares are shown as they are.
  auto percent = [&P](double sum) { return core::cutTo(100 * sum, P.RoundFactor); };
  if (P.forces.Law == kPostNewton1) {
    Text1.setNumber(P.X(41));
    Text2.setNumber(P.X(42));
    Text3.setNumber(P.X(43));
    Text7.setNumber(percent(P.X(41) + P.X(42) + P.X(43)));
    Text9.setNumber(P.Y(41));
    Text10.setNumber(P.Y(42));
    Text11.setNumber(P.Y(43));
    Text15.setNumber(percent(P.Y(41) + P.Y(42) + P.Y(43)));
  } else if (P.forces.Law == kPostNewton2) {
    Text4.setNumber(P.X(41));
    Text5.setNumber(P.X(42));
    Text6.setNumber(P.X(43));
    // The k8 term is shown all the same; the sum leaves it out unless asked to take it.
    if (!Check1.checked()) P.X(43) = 0;
    Text8.setNumber(percent(P.X(41) + P.X(42) + P.X(43)));
    Text12.setNumber(P.Y(41));
    Text13.setNumber(P.Y(42));
    Text14.setNumber(P.Y(43));
    if (!Check2.checked()) P.Y(43) = 0;
    Text16.setNumber(percent(P.Y(41) + P.Y(42) + P.Y(43)));
  }
}

void Form3::showFieldShares() {
  core::Program& P = this->P;
  for (ui::TextBox* b : {&Text1, &Text2, &Text3, &Text7, &Text4, &Text5, &Text6, &Text8}) {
    b->setText("0");
  }
  const bool first = P.forces.Law == kPostNewton1;
  ui::TextBox* const shares[2][4] = {{&Text9, &Text10, &Text11, &Text15},
                                     {&Text12, &Text13, &Text14, &Text16}};
  ui::TextBox* const* row = shares[first ? 0 : 1];
  for (int k = 0; k < 3; ++k) row[k]->setNumber(P.Y(41 + k));
  row[3]->setNumber(std::trunc(P.RoundFactor * 100 * (P.Y(41) + P.Y(42) + P.Y(43))) /
                    P.RoundFactor);
}

// Closed by its close box, the window is gone as if its check box on the potentials window
// had been cleared: the check box says so, and its next click opens the window again.
void Form3::onCloseBox() {
  if (ui::Form* f12 = app.find("Form12")) {
    if (auto* check = dynamic_cast<ui::CheckBox*>(f12->find("Check33"))) check->setChecked(false);
  }
  ui::Form::onCloseBox();
}

}  // namespace forces
