#include "ui/record.h"

#include <QLabel>
#include <charconv>
#include <cmath>

#include "core/failure.h"
#include "core/numtext.h"
#include "ui/form.h"
#include "ui/script_line.h"

namespace ui {

namespace {

// A box's text as a CSV field: a number with a decimal point in place of the window's comma,
// digit for digit as the box shows it; any other text as it stands.
std::string boxField(const std::string& text) {
  try {
    core::parseNumber(text);
  } catch (const core::Failure&) {
    return csvField(text);
  }
  std::string t = trimmed(text);
  for (char& c : t) {
    if (c == ',') c = '.';
  }
  return t;
}

}  // namespace

std::string realField(double v) {
  if (!std::isfinite(v)) return {};
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  return std::string(buf, end);
}

std::string resultHead(const ResultBox& box) {
  std::string head = box.name();
  // In Russian whatever the language shown: a table written in one language reads the same as
  // one written in the other.
  if (box.label() != nullptr) head += " (" + trimmed(box.form().sourceText(box.label())) + ")";
  return head;
}

std::string csvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

ResultRecorder::ResultRecorder(const std::string& path, std::string form)
    : path_(path), form_(std::move(form)), file_(path, std::ios::binary | std::ios::trunc) {}

bool ResultRecorder::records(const Form& form) const {
  return form_.empty() || form_ == form.name();
}

bool ResultRecorder::row(const Form& form, double T) {
  if (form_.empty()) form_ = form.name();
  std::string line;
  if (!headed_) {
    headed_ = true;
    line = "T";
    for (const Control* c : form.controls()) {
      if (const auto* box = dynamic_cast<const ResultBox*>(c))
        line += "," + csvField(resultHead(*box));
    }
    line += '\n';
  }
  line += realField(T);
  for (const Control* c : form.controls()) {
    if (const auto* box = dynamic_cast<const ResultBox*>(c)) line += "," + boxField(box->text());
  }
  line += '\n';
  file_ << line;
  return file_.good();
}

}  // namespace ui
