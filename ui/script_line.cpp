/*
 * Splits a script line into words: a leading byte order mark is dropped, and blank or # lines give
 * nothing. The command and the target are cut out by one shared scanning index. splitTarget cuts a
 * target at its first dot.
 */
#include "ui/script_line.h"

#include <string_view>

namespace ui {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::optional<ScriptLine> readScriptLine(const std::string& rawLine) {
  std::string line = rawLine;
  if (line.rfind(kByteOrderMark, 0) == 0) line.erase(0, kByteOrderMark.size());
  const std::string t = trimmed(line);
  if (t.empty() || t.front() == '#') return std::nullopt;

  ScriptLine w;
  std::size_t i = 0;
  auto word = [&] {
    while (i < line.size() && isBlank(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !isBlank(line[i])) ++i;
    return line.substr(start, i - start);
  };
  w.cmd = word();
  // Taken before the target is read, so args still holds it: for "set Form8.Text27  1 2", args is
  // "Form8.Text27  1 2" and rest is "1 2".
  w.args = trimmed(line.substr(i));
  w.target = word();
  w.rest = trimmed(line.substr(i));
  return w;
}

ScriptTarget splitTarget(const std::string& target) {
  const auto dot = target.find('.');
  if (dot == std::string::npos) return {target, {}, false};
  return {target.substr(0, dot), target.substr(dot + 1), true};
}

}  // namespace ui
