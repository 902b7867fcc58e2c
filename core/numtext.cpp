#include "core/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "core/failure.h"

namespace core {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The digits of a number in from_chars form without leading and trailing zeros, and the power
// of ten of the first of them. Used only for texts beyond the range of a real, so it must
// survive any text: the exponent is read with saturation far past that range instead of
// overflowing, whatever number of digits it has.
struct Significand {
  std::string digits;  // empty for zero
  long long magnitude = 0;
};

Significand significand(std::string_view normal) {
  constexpr long long kExponentCap = 1'000'000'000'000;
  const std::size_t e = normal.find('e');
  long long exponent = 0;
  if (e != std::string_view::npos) {
    std::size_t j = e + 1;
    const bool negative = j < normal.size() && normal[j] == '-';
    if (j < normal.size() && (normal[j] == '+' || normal[j] == '-')) ++j;
    for (; j < normal.size(); ++j)
      exponent = std::min(exponent * 10 + (normal[j] - '0'), kExponentCap);
    if (negative) exponent = -exponent;
  }
  Significand s;
  long long wholeDigits = 0;
  bool afterPoint = false;
  for (const char c : normal.substr(0, e)) {
    if (c == '.') {
      afterPoint = true;
    } else if (isDigit(c)) {
      s.digits += c;
      if (!afterPoint) ++wholeDigits;
    }
  }
  const std::size_t first = s.digits.find_first_not_of('0');
  if (first == std::string::npos) return {};
  s.digits.erase(s.digits.find_last_not_of('0') + 1);
  s.digits.erase(0, first);
  s.magnitude = wholeDigits - 1 - static_cast<long long>(first) + exponent;
  return s;
}

// The largest real as the program shows it, 1,79769313486232E+308: its fifteen digits are
// rounded up, so the text lies just above the largest real and on its own would read as an
// overflow.
constexpr long long kLargestMagnitude = 308;
constexpr std::string_view kLargestDigits = "179769313486232";

[[noreturn]] void notANumber(std::string_view text) {
  throw Failure("not a number: \"" + std::string(text) + "\"");
}

}  // namespace

double parseNumber(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && isBlank(text[i])) ++i;
  std::size_t end = n;
  while (end > i && isBlank(text[end - 1])) --end;

  // Rebuild the number in the form from_chars reads, checking the grammar on the way.
  std::string normal;
  if (i < end && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') normal += '-';
    ++i;
  }
  std::size_t digits = 0;
  while (i < end && isDigit(text[i])) normal += text[i++], ++digits;
  if (i < end && (text[i] == ',' || text[i] == '.')) {
    normal += '.';
    ++i;
    while (i < end && isDigit(text[i])) normal += text[i++], ++digits;
  }
  if (digits == 0) notANumber(text);
  if (i < end && (text[i] == 'e' || text[i] == 'E')) {
    normal += 'e';
    ++i;
    if (i < end && (text[i] == '+' || text[i] == '-')) normal += text[i++];
    std::size_t expDigits = 0;
    while (i < end && isDigit(text[i])) normal += text[i++], ++expDigits;
    if (expDigits == 0) notANumber(text);
  }
  if (i != end) notANumber(text);

  double v = 0;
  const char* first = normal.data();
  const char* last = first + normal.size();
  const auto [ptr, ec] = std::from_chars(first, last, v);
  if (ptr != last) notANumber(text);
  if (ec == std::errc::result_out_of_range) {
    // Too small to hold is zero; what the program itself shows as the largest real reads back
    // as that real; anything larger is an overflow.
    const bool negative = normal.front() == '-';
    const Significand s = significand(normal);
    if (s.magnitude < 0) return negative ? -0.0 : 0.0;
    if (s.magnitude == kLargestMagnitude && s.digits <= kLargestDigits) {
      const double largest = std::numeric_limits<double>::max();
      return negative ? -largest : largest;
    }
    throw Failure("number out of range: \"" + std::string(text) + "\"");
  }
  if (ec != std::errc() || !std::isfinite(v)) notANumber(text);
  return v;
}

std::int32_t toCount(double v) {
  if (!std::isfinite(v)) throw Failure("count: not a finite number");
  // nearbyint in the default rounding mode takes halves to the even neighbour.
  const double r = std::nearbyint(v);
  if (r < std::numeric_limits<std::int32_t>::min() ||
      r > std::numeric_limits<std::int32_t>::max()) {
    throw Failure("count: overflow");
  }
  return static_cast<std::int32_t>(r);
}

std::int32_t parseCount(std::string_view text) {
  return toCount(parseNumber(text));
}

std::string formatGeneral(double v) {
  if (!std::isfinite(v)) throw Failure("format: not a finite number");
  if (v == 0) return "0";
  char buf[64];
  const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
  if (ec != std::errc()) throw Failure("format: no room");
  std::string s(buf, ptr);
  for (char& c : s) {
    if (c == '.') c = ',';
    if (c == 'e') c = 'E';
  }
  return s;
}

double cutTo(double v, double factor) {
  return std::trunc(v * factor) / factor;
}

double truncateDecimals(double v, int k) {
  return cutTo(v, std::pow(10.0, k));
}

std::string formatPattern(double v, std::string_view pattern) {
  if (!std::isfinite(v)) throw Failure("format: not a finite number");
  const std::size_t point = pattern.find('.');
  const int intZeros = static_cast<int>(point == std::string_view::npos ? pattern.size() : point);
  const int decimals =
      point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);

  // The value as 15 significant decimal digits, the precision the program shows numbers in;
  // rounding works on these digits so that 2,675 becomes 2,68 as written.
  char buf[64];
  const auto [ptr, ec] =
      std::to_chars(buf, buf + sizeof buf, std::abs(v), std::chars_format::scientific, 14);
  if (ec != std::errc()) throw Failure("format: no room");
  const std::string sci(buf, ptr);  // d.dddddddddddddde+XX
  std::string digits = sci.substr(0, 1) + sci.substr(2, 14);
  int exponent = std::stoi(sci.substr(sci.find('e') + 1));
  if (v == 0) exponent = 0;

  // digits[0] stands at 10^exponent; keep those down to 10^-decimals.
  int keep = exponent + 1 + decimals;  // how many leading digits survive
  std::string kept;
  if (keep < 0) {
    kept = "0";
    exponent = -decimals;  // the single kept digit stands at 10^-decimals
    keep = 1;
  } else {
    const bool roundUp = keep < static_cast<int>(digits.size()) && digits[keep] >= '5';
    kept = digits.substr(0, std::min<std::size_t>(keep, digits.size()));
    while (static_cast<int>(kept.size()) < keep) kept += '0';
    if (roundUp) {
      int j = static_cast<int>(kept.size()) - 1;
      while (j >= 0 && kept[j] == '9') kept[j--] = '0';
      if (j >= 0) {
        ++kept[j];
      } else {
        kept.insert(kept.begin(), '1');
        ++exponent;
      }
    }
    if (kept.empty()) {
      kept = "0";
      exponent = -decimals;
    }
  }
  // kept holds the digits from 10^exponent down to 10^-decimals.
  const int intDigits = exponent + 1;
  std::string intPart, fracPart;
  if (intDigits > 0) {
    intPart = kept.substr(0, intDigits);
    fracPart = kept.substr(intDigits);
  } else {
    fracPart = std::string(-intDigits, '0') + kept;
  }
  while (static_cast<int>(fracPart.size()) < decimals) fracPart.insert(fracPart.begin(), '0');
  while (intPart.size() > 1 && intPart.front() == '0') intPart.erase(intPart.begin());
  if (intPart == "0" && intZeros == 0) intPart.clear();
  while (static_cast<int>(intPart.size()) < intZeros) intPart.insert(intPart.begin(), '0');

  const bool allZero = intPart.find_first_not_of('0') == std::string::npos &&
                       fracPart.find_first_not_of('0') == std::string::npos;
  std::string out = (v < 0 && !allZero) ? "-" : "";
  out += intPart;
  if (decimals > 0) out += ',' + fracPart;
  return out;
}

std::string printedNumber(double v) {
  const std::string s = formatGeneral(v);
  const bool integer = std::trunc(v) == v;
  return integer && s.front() != '-' ? " " + s : s;
}

}  // namespace core
