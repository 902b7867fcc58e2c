#pragma once

#include "core/tr.h"
#include "ui/app.h"
#include "ui/form.h"

namespace forces {

// The comparison of the two post-Newtonian laws while the potentials window runs one of them:
// the shares of the three terms in which the laws differ (those of the coefficients k2, k6
// and k8) in the force on each body, and what they add up to in percent, one row per law.
class Form3 : public ui::Form {
 public:
  explicit Form3(ui::App& app);

  // Writes the shares of the law in force (6 or 7) into its rows; the rows of the other law
  // keep what an earlier run wrote, so that the two can be compared side by side.
  void showComparison();

  // What the field picture writes: the rows of the force on body 2 set to 0, and the row of
  // the law in force of the force on body 1 with the shares of the picture's last direction
  // and their sum in percent (the check boxes play no part there).
  void showFieldShares();

  // The force of body 1 on body 2: law 6 in the first row, law 7 in the second.
  ui::ResultBox Text1{
      *this,   "Text1",
      "Text1", ui::Twips{120, 240, 1935, 285},
      {},      VTR_NOOP("Form3", "доля члена с k2 в силе F(12) по ОТО №1, безразмерная")};
  ui::ResultBox Text2{
      *this,   "Text2",
      "Text2", ui::Twips{2280, 240, 1935, 285},
      {},      VTR_NOOP("Form3", "доля члена с k6 в силе F(12) по ОТО №1, безразмерная")};
  ui::ResultBox Text3{
      *this,   "Text3",
      "Text3", ui::Twips{4800, 240, 1935, 285},
      {},      VTR_NOOP("Form3", "доля члена с k8 в силе F(12) по ОТО №1, безразмерная")};
  ui::ResultBox Text7{*this,   "Text7",
                      "Text7", ui::Twips{8400, 240, 855, 285},
                      {},      VTR_NOOP("Form3", "сумма долей в силе F(12) по ОТО №1, %")};
  ui::ResultBox Text4{
      *this,   "Text4",
      "Text4", ui::Twips{120, 600, 1935, 285},
      {},      VTR_NOOP("Form3", "доля члена с k2 в силе F(12) по ОТО №2, безразмерная")};
  ui::ResultBox Text5{
      *this,   "Text5",
      "Text5", ui::Twips{2280, 600, 1935, 285},
      {},      VTR_NOOP("Form3", "доля члена с k6 в силе F(12) по ОТО №2, безразмерная")};
  ui::CheckBox Check1{*this, "Check1", "+", ui::Twips{4320, 600, 375, 285}};
  ui::ResultBox Text6{
      *this,   "Text6",
      "Text6", ui::Twips{4800, 600, 1935, 285},
      {},      VTR_NOOP("Form3", "доля члена с k8 в силе F(12) по ОТО №2, безразмерная")};
  ui::ResultBox Text8{*this,   "Text8",
                      "Text8", ui::Twips{8400, 600, 855, 285},
                      {},      VTR_NOOP("Form3", "сумма долей в силе F(12) по ОТО №2, %")};

  // The force of body 2 on body 1, likewise.
  ui::ResultBox Text9{
      *this,   "Text9",
      "Text9", ui::Twips{120, 1200, 1935, 285},
      {},      VTR_NOOP("Form3", "доля члена с k2 в силе F(21) по ОТО №1, безразмерная")};
  ui::ResultBox Text10{
      *this,    "Text10",
      "Text10", ui::Twips{2280, 1200, 1935, 285},
      {},       VTR_NOOP("Form3", "доля члена с k6 в силе F(21) по ОТО №1, безразмерная")};
  ui::ResultBox Text11{
      *this,    "Text11",
      "Text11", ui::Twips{4800, 1200, 1935, 285},
      {},       VTR_NOOP("Form3", "доля члена с k8 в силе F(21) по ОТО №1, безразмерная")};
  ui::ResultBox Text15{*this,    "Text15",
                       "Text15", ui::Twips{8400, 1200, 855, 285},
                       {},       VTR_NOOP("Form3", "сумма долей в силе F(21) по ОТО №1, %")};
  ui::ResultBox Text12{
      *this,    "Text12",
      "Text12", ui::Twips{120, 1560, 1935, 285},
      {},       VTR_NOOP("Form3", "доля члена с k2 в силе F(21) по ОТО №2, безразмерная")};
  ui::ResultBox Text13{
      *this,    "Text13",
      "Text13", ui::Twips{2280, 1560, 1935, 285},
      {},       VTR_NOOP("Form3", "доля члена с k6 в силе F(21) по ОТО №2, безразмерная")};
  ui::CheckBox Check2{*this, "Check2", "+", ui::Twips{4320, 1560, 375, 285}};
  ui::ResultBox Text14{
      *this,    "Text14",
      "Text14", ui::Twips{4800, 1560, 1935, 285},
      {},       VTR_NOOP("Form3", "доля члена с k8 в силе F(21) по ОТО №2, безразмерная")};
  ui::ResultBox Text16{*this,    "Text16",
                       "Text16", ui::Twips{8400, 1560, 855, 285},
                       {},       VTR_NOOP("Form3", "сумма долей в силе F(21) по ОТО №2, %")};

 protected:
  void onCloseBox() override;
};

}  // namespace forces
