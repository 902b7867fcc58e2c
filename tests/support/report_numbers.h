#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/numtext.h"

namespace testsupport {

// The number after `key` in a report the drawing area shows: the blanks after the key
// skipped, then its digits, decimal comma, sign and exponent. A failure when the key is missing.
inline double reportedNumber(const std::string& report, const std::string& key) {
  const std::size_t at = report.find(key);
  if (at == std::string::npos) {
    ADD_FAILURE() << "no " << key << " in " << report;
    return 0;
  }
  std::size_t from = at + key.size();
  while (from < report.size() && report[from] == ' ') ++from;
  std::size_t to = from;
  while (to < report.size() &&
         std::string_view("0123456789,-+E").find(report[to]) != std::string_view::npos) {
    ++to;
  }
  return core::parseNumber(report.substr(from, to - from));
}

}  // namespace testsupport
