#pragma once

#include <functional>
#include <string>

#include "core/program.h"
#include "doppler/potential_model.h"

namespace doppler {

// The report of the variable-potential window: a header written when a run starts and, when a
// run ends, one block per reported period and a summary table. Texts go to the report canvas
// with their top-left corner at (x, y) in its units: x from 0 at the left to 10 at the right, y
// from 600 at the top to 0 at the bottom. A text is lines joined by CR LF; each line starts at
// the left edge.
using ReportWriter = std::function<void(double x, double y, const std::string& text)>;

// The header: what the symbols mean, the directions of the two velocities and the period and
// frequency of the source.
void writeReportHeader(const PotentialModel& m, const ReportWriter& out);

// The body: periods 1 ... i - 2 of the i boundaries recorded (the last completed period is not
// reported), with the frequencies recomputed into the records, then the summary table. A
// failure (two equal reception times, a value beyond what can be written) is thrown where it
// happens; the blocks written before stay.
void writeReportBody(const core::Program& P, PotentialModel& m, const ReportWriter& out);

// Where the body puts block k and the summary table after i boundaries.
double reportBlockTop(int k);
double reportTableTop(int boundaries);

}  // namespace doppler
