/*
 * Checks the conversions between numbers and text. parseNumber accepts a decimal comma or point,
 * surrounding blanks, a sign and an exponent, reads an underflow as zero and throws core::Failure
 * otherwise. parseCount rounds to a 32-bit integer, the format functions write a decimal comma,
 * and cutTo and truncateDecimals cut toward zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/failure.h"
#include "core/numtext.h"

namespace {

TEST(ParseNumber, ReadsDecimalCommaPointSignAndExponent) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"0,001", 0.001},     {"0.001", 0.001},   {" 12 ", 12},        {"-5", -5},   {"+5", 5},
      {"1E-11", 1e-11},     {"2e7", 2e7},       {",5", 0.5},         {"5,", 5},    {"-,5", -0.5},
      {"-0,8071", -0.8071}, {"0,000005", 5e-6}, {"1,5E+15", 1.5e15}, {"\t7\t", 7}, {"1e-400", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // EXPECT_DOUBLE_EQ allows four units in the last place, so the exact rounding of each text is
    // not checked here.
    EXPECT_DOUBLE_EQ(core::parseNumber(c.text), c.value);
  }
}

TEST(ParseNumber, EverythingElseIsACleanFailure) {
  // "1e400" fails as an overflow while "1e-400" above reads as zero; "1,2,3" and "1.2.3" fail
  // because a second separator is refused.
  for (const char* bad :
       {"",   "   ", "abc", "2a",  "1,2,3", "1.2.3", "1e400", "-1e400", "nan", "inf", "-inf",
        "1e", "e5",  "1 2", "--1", "0x10",  ",",     "-",     "+",      "1e+", "١٢"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(core::parseNumber(bad), core::Failure);
  }
}

TEST(ParseNumber, BothEndsOfTheRangeOfAReal) {
  const double largest = std::numeric_limits<double>::max();
  const double smallest = std::numeric_limits<double>::denorm_min();
  // Text up to and including 1,79769313486232E+308 reads as the largest real although it lies
  // above it; one more unit in the fifteenth digit, or a nonzero nineteenth digit, fails below.
  const struct {
    const char* text;
    double value;
  } readable[] = {
      // What the program shows for the largest real is 15 digits rounded up, above it.
      {"1,79769313486232E+308", largest},
      {"-1,79769313486232E+308", -largest},
      {"1,7976931348623159E+308", largest},
      {"17976931348623157e292", largest},
      {"0,000179769313486232e312", largest},
      {"1,79769313486231E+308", 1.79769313486231e308},
      {"4,94065645841247E-324", smallest},
      {"2,2250738585072E-308", 2.2250738585072e-308},
      {"2,5e-310", 2.5e-310},
      // Too small to hold is zero, however long the exponent.
      {"2e-324", 0},
      {"1e-99999999999999999999", 0},
      {"12e-99999999999999999999", 0},
      {"-0,05e-99999999999999999999999999", 0},
      {"1000e-400", 0},
      {"0e99999999999999999999", 0},
  };
  for (const auto& c : readable) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(core::parseNumber(c.text), c.value);
  }
  EXPECT_EQ(core::parseNumber(core::formatGeneral(largest)), largest);
  EXPECT_EQ(core::parseNumber(core::formatGeneral(-largest)), -largest);
  EXPECT_EQ(core::parseNumber(core::formatGeneral(smallest)), smallest);
  // A negative number too small to hold reads as zero with its minus sign kept.
  EXPECT_TRUE(std::signbit(core::parseNumber("-1e-99999999999999999999")));

  // A huge exponent fails whatever the mantissa, even 0,01; only a zero mantissa, as above, reads
  // as zero. The last exponent is one past the largest signed 64-bit integer.
  for (const char* bad : {"1,79769313486233E+308", "1,797693134862320001E+308", "1,8e308", "2e308",
                          "1e309", "-1e309", "9e99999999999999999999", "12e99999999999999999999",
                          "123456e99999999999999999999999999999999", "0,01e99999999999999999999",
                          "-12e99999999999999999999", "1e+9223372036854775808"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(core::parseNumber(bad), core::Failure);
  }
}

// Halves go to the even neighbour, so 2147483647,4 fits but 2147483647,5 rounds to 2147483648, one
// past the 32-bit maximum, and fails; 1e10 is well formed but out of range.
TEST(ParseCount, RoundsHalvesToEvenWithinThirtyTwoBits) {
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"20", 20},
      {"2,5", 2},
      {"3,5", 4},
      {"-2,5", -2},
      {"0,5", 0},
      {"1.5", 2},
      {"0,49", 0},
      {"-0,6", -1},
      {"2147483647", 2147483647},
      {"2147483647,4", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(core::parseCount(c.text), c.value);
  }
  for (const char* bad : {"2147483648", "2147483647,5", "-2147483649", "1e10", "x", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(core::parseCount(bad), core::Failure);
  }
}

// 0,0001 stays fixed but 0,00001 becomes 1E-05; fifteen integer digits stay fixed but 1E+15 does
// not. The exponent has at least two digits, and negative zero prints as 0.
TEST(FormatGeneral, FifteenDigitsDecimalCommaAndExponentForm) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {2e-7, "2E-07"},
      {1e-17, "1E-17"},
      {2e7, "20000000"},
      {1.5e15, "1,5E+15"},
      {1e15, "1E+15"},
      {123456789012345, "123456789012345"},
      {0.0001, "0,0001"},
      {0.00001, "1E-05"},
      {-0.0, "0"},
      {0.0, "0"},
      {0.1 + 0.2, "0,3"},
      {1.0 / 3, "0,333333333333333"},
      {2.0 / 3, "0,666666666666667"},
      {-2.5, "-2,5"},
      {0.25, "0,25"},
      {1e100, "1E+100"},
      {-1.25e-300, "-1,25E-300"},
      {180 / 3.14159265358979 * (3.14159265358979 / 4), "45"},
  };
  // Fifteen significant digits hide the binary rounding, so 0.1 + 0.2 and the degree product print
  // as 0,3 and 45.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(core::formatGeneral(c.value), c.text);
  }
  EXPECT_THROW(core::formatGeneral(std::numeric_limits<double>::infinity()), core::Failure);
  EXPECT_THROW(core::formatGeneral(std::nan("")), core::Failure);
}

TEST(FormatGeneral, ReadsBackToTheSameFifteenDigits) {
  for (double v : {14.6923816209888, -76.3085794518659, 6.02214076e23, 1.0 / 7, 299790000.0}) {
    // The relative tolerance matches the fifteen digits formatGeneral keeps.
    EXPECT_NEAR(core::parseNumber(core::formatGeneral(v)), v, std::abs(v) * 1e-14);
  }
}

TEST(Truncation, CutsTowardZeroNotRounding) {
  // With 1e6, six decimals are kept toward zero: 2.886751945948 gives 2.886751, where rounding
  // would give 2.886752.
  EXPECT_DOUBLE_EQ(core::cutTo(-2.886751345948, 1e6), -2.886751);
  EXPECT_DOUBLE_EQ(core::cutTo(2.886751945948, 1e6), 2.886751);
  EXPECT_DOUBLE_EQ(core::cutTo(-0.0774597, 1e6), -0.077459);
  EXPECT_DOUBLE_EQ(core::truncateDecimals(115.4700538, 2), 115.47);
  EXPECT_DOUBLE_EQ(core::truncateDecimals(-1.999, 2), -1.99);
  EXPECT_DOUBLE_EQ(core::truncateDecimals(0.0049, 2), 0);
}

// Zeros before the point set the least number of integer digits and zeros after it the exact
// decimals. Written halves round away from zero, and -0.001, rounding to zero, loses its minus
// sign.
TEST(FormatPattern, FixedDigitsWithDecimalComma) {
  const struct {
    double value;
    const char* pattern;
    const char* text;
  } cases[] = {
      {179.9, "000.00", "179,90"},    {-0.1, "000.00", "-000,10"},
      {-0.07, "000.00", "-000,07"},   {179.8, "000.00", "179,80"},
      {30, "00.000", "30,000"},       {10.00003, "00.000", "10,000"},
      {2.675, "0.00", "2,68"},        {0.005, "0.00", "0,01"},
      {-0.005, "0.00", "-0,01"},      {-0.001, "0.00", "0,00"},
      {999.996, "000.00", "1000,00"}, {1234.5, "00.000", "1234,500"},
      {0, "000.00", "000,00"},        {7.25, "0", "7"},
      {0.00012, "0.00", "0,00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(core::formatPattern(c.value, c.pattern), c.text);
  }
}

TEST(PrintedNumber, IntegersGetALeadingBlankWhereTheSignWouldStand) {
  EXPECT_EQ(core::printedNumber(5), " 5");
  EXPECT_EQ(core::printedNumber(0), " 0");
  EXPECT_EQ(core::printedNumber(-3), "-3");
  EXPECT_EQ(core::printedNumber(46), " 46");
  EXPECT_EQ(core::printedNumber(0.5), "0,5");
  EXPECT_EQ(core::printedNumber(-0.5), "-0,5");
}

}  // namespace
