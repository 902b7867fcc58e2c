#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// Numbers as the program shows and reads them: the Russian style (decimal comma) whatever
// the machine's locale. Every conversion that cannot give a sound result is a Failure.

// A box text as a number: optional blanks, a sign, digits with a decimal comma or point, an
// optional exponent of any length. Anything else (empty, letters, "1,2,3", a value beyond the
// range of a real) is a Failure. A value too small to hold reads as 0, and the largest real as
// formatGeneral writes it (1,79769313486232E+308, rounded up) reads back as the largest real.
double parseNumber(std::string_view text);

// A real rounded to the nearest 32-bit integer, a half to the even neighbour.
std::int32_t toCount(double v);

// A box text holding a count: parseNumber, then toCount.
std::int32_t parseCount(std::string_view text);

// The general number format: up to 15 significant digits, trailing zeros dropped, decimal
// comma, exponent form ("2E-07", "1,5E+15") below 1E-4 and from 1E+15 on; -0 is "0".
std::string formatGeneral(double v);

// The integer part of v * factor, divided by factor: values cut (not rounded) to as many
// decimals as factor has zeros.
double cutTo(double v, double factor);

// v cut to k decimals.
double truncateDecimals(double v, int k);

// A fixed pattern of zeros such as "0.00", "000.00" or "00.000": at least as many integer
// digits as zeros before the point, exactly as many decimals as zeros after it, rounded half
// away from zero, with a decimal comma.
std::string formatPattern(double v, std::string_view pattern);

// A number as the text operation of the drawing area writes it: the general format; an integer
// that is not negative gets one leading blank, where a minus sign would stand.
std::string printedNumber(double v);

}  // namespace core
