/*
 * Writes the variable-potential window's report as texts handed to a ReportWriter. The header
 * comes from the model's velocity directions and source frequency. The body goes through the
 * recorded periods. For each one it recomputes the frequencies into the records, writes a block,
 * and adds a row to the summary table, which is written last. Every floating-point value passes
 * through num.
 */
#include "doppler/report.h"

#include <algorithm>
#include <cmath>

#include "core/failure.h"
#include "core/numtext.h"
#include "core/tr.h"

namespace doppler {

namespace {

// Line separator within one text; the writer starts each line at the left edge.
const char* const kBreak = "\r\n";

// A number in the general format; a pending floating-point failure or a value that is not a
// finite number is a Failure.
std::string num(double v) {
  // The check comes before formatting, so nothing is written for a failing value.
  return core::formatGeneral(core::checkedValue(v, "report"));
}

std::string blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

}  // namespace

double reportBlockTop(int k) {
  // Blocks step down 7 units: block 1 sits at 593 and block 10 at 530.
  return 600 - 7 * k;
}

double reportTableTop(int boundaries) {
  // Each period moves the table up 8 units: 5 boundaries give m = 4 and y = 569. With 0 or 1
  // boundaries, m is clamped to 1, which gives y = 593.
  const int m = std::max(boundaries - 1, 1);
  return 601 - 8 * m;
}

void writeReportHeader(const PotentialModel& m, const ReportWriter& out) {
  // The directions of the velocities in radians, cut to two decimals.
  const std::string a1 = num(core::cutTo(m.QV1, 100));
  const std::string a2 = num(core::cutTo(m.QV2, 100));
  // With v0 equal to 0 the period is infinite, and num throws before anything is written.
  const std::string period = num(1 / m.v0);
  const std::string frequency = num(m.v0);
  // The legend line sits at 599.9, just above the rest of the header at 599.3.
  out(0, 599.9,
      core::translate("Form4", "        1- приемник  2- источник  i - нимер условного периода"));
  std::string s;
  s += core::translate("Form4", " Tn2(i)- время передачи сигнала начала i-го периода");
  s += kBreak;
  s += core::translate("Form4", " Tn1(i)=Tk1(i)- время приема сигнала начала i-го периода");
  s += kBreak;
  s += core::translate("Form4", " Xn2(i)- координата источника в начале i-го периода сигнала ");
  s += kBreak;
  s += core::translate("Form4",
                       " Xk1(i)- координата приемника при приема сигнала начала i-го периода");
  s += kBreak;
  s += " QV1= " + a1 + core::translate("Form4", " - угол между скоростью приемника и осью X");
  s += kBreak;
  s += core::translate("Form4",
                       " Qn1(i) - угол между лучом зрения с источника и скоростью приемника ");
  s += kBreak;
  s += " QV2= " + a2 + core::translate("Form4", " - угол между скоростью источника и осью X");
  s += kBreak;
  s += core::translate("Form4",
                       " Qn2(i) - угол между лучом зрения с источника и скоростью источника ");
  s += kBreak;
  s += " T00=  " + period + core::translate("Form4", "    - условный период колебаний передатчика");
  s += kBreak;
  s += " v0=1/T00  " + frequency + core::translate("Form4", "     - частота передатчика ");
  out(0, 599.3, s);
}

void writeReportBody(const core::Program& P, PotentialModel& m, const ReportWriter& out) {
  const PeriodRecords& r = m.records;
  // Six decimals cut off, as the boxes show times; angles in degrees cut to two decimals.
  auto c6 = [&](double v) { return num(core::cutTo(v, P.RoundFactor)); };
  // std::trunc cuts toward zero, so 12.3456 degrees shows as 12.34 and -12.3456 degrees as -12.34.
  auto d2 = [&](double a) { return num(std::trunc(a * 100 * P.RadToDeg) / 100); };
  // Line-of-view angles are shown in degrees at full precision, unlike d2.
  auto deg = [&](double a) { return num(a * P.RadToDeg); };
  auto place = [&](int k) {
    const std::string i = std::to_string(k);
    return " Tn2(" + i + ") = " + c6(r.Tn2(k)) + "        Xn2(" + i + ") = " + c6(r.Xn2(k)) +
           "               Tk1(" + i + ") = " + c6(r.Tk1(k)) + "        Xk1(" + i +
           ") = " + c6(r.Xk1(k));
  };

  std::string table = core::translate(
      "Form4",
      "№ периода   Qn1(i)               Qn2(i)      наблюдаемая частота    расчетная частота ");
  // Only periods followed by another recorded period are written: 5 boundaries give blocks 1 to 3.
  // Fewer than 3 boundaries leave only the table heading.
  for (int k = 1; k <= m.boundaries - 2; ++k) {
    // Recomputed with the model's current formula and speeds, overwriting what the run stored, so
    // the block and the table show the same values.
    m.periodFrequencies(k);
    const double dT = r.Tk1(k + 1) - r.Tk1(k);
    const std::string i = std::to_string(k), next = std::to_string(k + 1);
    std::string s;
    s += core::translate("Form4", "             обрабатываем сигналы условного периода № ") + i;
    s += kBreak;
    s += core::translate("Form4",
                         " координаты и время источника и приемника для начала и конца периода");
    s += kBreak;
    s += place(k);
    s += kBreak;
    s += place(k + 1);
    s += kBreak;
    s += kBreak;
    s += core::translate("Form4", " угол луча зрения в начале условного периода = ") + deg(r.Q3(k));
    s += kBreak;
    s += core::translate("Form4", " угол луча зрения в конце  условного периода = ") +
         deg(r.Q3(k + 1));
    s += kBreak;
    s += core::translate("Form4", " угол скорости приемника и источника в начале ") + i +
         core::translate("Form4", " периода Q1(") + i + ") = " + d2(r.Q1(k)) + "      Q2(" + i +
         ") = " + d2(r.Q2(k));
    s += kBreak;
    s += core::translate("Form4", " угол скорости приемника и источника в конце   ") + i +
         core::translate("Form4", " периода Q1(") + next + ") = " + d2(r.Q1(k + 1)) + "      Q2(" +
         next + ") = " + d2(r.Q2(k + 1));
    s += kBreak;
    s += core::translate("Form4", " расчетная частота принимаемого сигнала в начале периода vn(") +
         i + ") = " + num(r.vn(k));
    s += kBreak;
    s += core::translate("Form4",
                         " расчетная частота принимаемого сигнала в конце периода     vk(") +
         i + ") = " + num(r.vk(k));
    s += kBreak;
    s += "                                                     v(" + i +
         ") = (v1n(i) + v1k(i)) / 2  = " + num(r.vsr(k));
    s += kBreak;
    s += core::translate("Form4", " наблюдаемый условный период на приемнике и реальная частота ");
    s += kBreak;
    s += " dT= Tk1(" + next + ") - Tk1(" + i + ") = " + num(dT) + "      v(" + i +
         ") = 1/dT= " + num(r.vobs(k));
    s += kBreak;
    // Each block is written as soon as it is complete, before the next period's values are
    // checked.
    out(0, reportBlockTop(k), s);

    table += kBreak;
    // Columns are padded with fixed runs of blanks, so they line up only while the numbers keep
    // similar widths.
    table += blanks(3) + i + blanks(15) + d2(r.Q1(k)) + blanks(15) + d2(r.Q2(k)) + blanks(9) +
             num(r.vobs(k)) + blanks(8) + num(r.vsr(k));
  }
  // The table goes out after every block, at a top that depends only on the boundary count.
  out(0, reportTableTop(m.boundaries), table);
}

}  // namespace doppler
