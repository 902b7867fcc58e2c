#pragma once

#include <fstream>
#include <string>

namespace ui {

class Form;
class ResultBox;

// Results recorded to a CSV file: a row for every output cycle of one window's runs, with the
// time T and every result box of the window, under a header row of the boxes' names and labels.
// Numbers are written with a decimal point, as spreadsheets and Python read them.
class ResultRecorder {
 public:
  // Opens the file anew; `form` is the window recorded, or empty for the window of the next
  // run that makes an output cycle.
  ResultRecorder(const std::string& path, std::string form);

  // Whether the file is open and every row so far was written.
  bool good() const { return file_.good(); }
  const std::string& path() const { return path_; }
  const std::string& formName() const { return form_; }

  // Whether an output cycle of that window is recorded.
  bool records(const Form& form) const;
  // One row for the output cycle that has just finished; the header before the first. False
  // when it could not be written.
  bool row(const Form& form, double T);
  // Hands what was written so far to the file; false when it could not be written.
  bool flush() { return file_.flush().good(); }

 private:
  std::string path_;
  std::string form_;
  std::ofstream file_;
  bool headed_ = false;
};

// One field of a CSV row: quoted when it holds a comma, a quote or a line break.
std::string csvField(const std::string& text);
// A real as a CSV field: the shortest text with a decimal point that reads back as the same
// real; empty for a value that is not a finite number.
std::string realField(double v);
// The name of a result box's column: its name, with its label in brackets where it has one
// ("Text60 (T, с)").
std::string resultHead(const ResultBox& box);

}  // namespace ui
