#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

using Row = std::vector<std::string>;

// A CSV file as its rows of fields (quoted fields with doubled quotes, as spreadsheets write).
inline std::vector<Row> readCsv(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::vector<Row> rows;
  Row row;
  std::string field;
  bool quoted = false, any = false;
  char c;
  while (in.get(c)) {
    any = true;
    if (quoted) {
      if (c == '"' && in.peek() == '"') {
        field += static_cast<char>(in.get());
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      row.push_back(field);
      field.clear();
    } else if (c == '\n') {
      row.push_back(field);
      rows.push_back(row);
      row.clear();
      field.clear();
      any = false;
    } else {
      field += c;
    }
  }
  if (any) rows.push_back(row);  // a last line without its line end
  return rows;
}

// A number as a program reading CSV reads it: a decimal point, and nothing but the number.
inline double csvNumber(const std::string& field) {
  std::istringstream in(field);
  in.imbue(std::locale::classic());
  double v = 0;
  in >> v;
  EXPECT_TRUE(in && in.peek() == EOF) << "\"" << field << "\" is not a number";
  return v;
}

}  // namespace testsupport
