#pragma once

#include <optional>
#include <string>

namespace ui {

// One line of a script: the command, its first argument and the rest of the line. Words are
// separated by any run of blanks and tabs, as hand-written files have them; the rest keeps its
// inner blanks but not those around it.
struct ScriptLine {
  std::string cmd, target, rest;
  std::string args;  // all after the command
};

// The line's words, or nothing for a line with nothing to carry out (empty, blanks only, or a
// comment starting with #). A UTF-8 byte order mark before the line and a Windows line end
// are ignored.
std::optional<ScriptLine> readScriptLine(const std::string& line);

// "Form8.Text27" split into window and control; `dotted` tells whether there was a dot.
struct ScriptTarget {
  std::string form, control;
  bool dotted = false;
};
ScriptTarget splitTarget(const std::string& target);

// The text without the blanks, tabs and carriage returns around it.
std::string trimmed(const std::string& s);

}  // namespace ui
