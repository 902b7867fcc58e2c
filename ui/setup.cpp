/*
 * Reads and writes a window's inputs as script lines of set, check and select. readInput checks
 * one such line against a control and returns a step or a fault; applyInput carries a step out by
 * setting the text or clicking the control. setupScript writes the enabled choices and input boxes
 * of a window, and saveSetup saves that whole. loadSetup reads a small regular file, checks every
 * line, and only then applies the lines in order, checking each again just before it runs.
 * Messages quote file text through shown, so odd bytes stay readable.
 */
#include "ui/setup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <optional>
#include <sstream>
#include <vector>

#include "core/tr.h"
#include "ui/form.h"
#include "ui/save_file.h"
#include "ui/script_line.h"

namespace ui {

// --- Input lines -------------------------------------------------------------------------------

std::variant<InputStep, InputFault> readInput(const std::string& cmd, Control& control,
                                              const std::string& rest) {
  // Starts as a Set step. Any command other than set or check falls to the select branch, so the
  // caller must have limited cmd to those three.
  InputStep step{InputStep::Kind::Set, &control, {}, false};
  if (cmd == "set") {
    if (dynamic_cast<TextBox*>(&control) == nullptr && dynamic_cast<TextArea*>(&control) == nullptr)
      return InputFault::NotATextBox;
    step.text = rest;
  } else if (cmd == "check") {
    if (dynamic_cast<CheckBox*>(&control) == nullptr) return InputFault::NotACheckBox;
    if (rest != "on" && rest != "off") return InputFault::CheckNeedsOnOff;
    step.kind = InputStep::Kind::Check;
    step.on = rest == "on";
  } else {
    if (dynamic_cast<OptionButton*>(&control) == nullptr) return InputFault::NotAnOption;
    // select takes no words after its target: "select Form8.Option3 x" is UnexpectedWords.
    if (!rest.empty()) return InputFault::UnexpectedWords;
    step.kind = InputStep::Kind::Select;
  }
  // A control the user could not use takes no typing and no clicks.
  if (!control.isEnabled()) return InputFault::Disabled;
  return step;
}

void applyInput(const InputStep& step) {
  switch (step.kind) {
    case InputStep::Kind::Set:
      // The static_casts here rely on readInput having checked the control's type: a Set step on
      // anything but a TextBox is taken to be a TextArea.
      if (auto* box = dynamic_cast<TextBox*>(step.control)) {
        box->setText(step.text);
      } else {
        static_cast<TextArea*>(step.control)->setText(step.text);
      }
      break;
    case InputStep::Kind::Check: {
      auto* box = static_cast<CheckBox*>(step.control);
      // click() toggles the box, so it is called only when the state differs; a box already in the
      // wanted state gets no click.
      if (box->checked() != step.on) box->click();
      break;
    }
    case InputStep::Kind::Select:
      static_cast<OptionButton*>(step.control)->click();
      break;
  }
}

// --- Set-ups -----------------------------------------------------------------------------------

namespace {

bool isInputBox(const Control* c) {
  // The second cast leaves result boxes out, so they are neither saved nor counted as inputs.
  return dynamic_cast<const TextBox*>(c) != nullptr && dynamic_cast<const ResultBox*>(c) == nullptr;
}

bool isChoice(const Control* c) {
  return dynamic_cast<const CheckBox*>(c) != nullptr ||
         dynamic_cast<const OptionButton*>(c) != nullptr;
}

// A set-up file is a few kilobytes; anything far larger is not one.
constexpr std::size_t kLargestSetup = 1 << 20;

// A piece of a line read from a file as it can stand in a message: control characters and bytes
// that are not UTF-8 written as \xNN, and at most kShownLength characters of it, "…" marking
// the cut. The file may hold anything, a picture or a binary loaded by mistake for one.
constexpr std::size_t kShownLength = 40;

std::string shown(const std::string& text) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  std::size_t characters = 0;
  // Each pass of the loop counts as one character toward kShownLength, whatever number of bytes it
  // takes or escapes.
  for (std::size_t i = 0; i < text.size(); ++characters) {
    // The cut is made only when more text remains, so text of exactly 40 characters comes back
    // whole.
    if (characters == kShownLength) return out + "…";
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    // The lead byte gives the sequence length: 0xC3 has top bits 110, so 2; 0xE2 gives 3; 0xF0
    // gives 4. A continuation byte such as 0x80, or a byte of 0xF8 and above, gives 0, which is
    // never valid.
    std::size_t length = c < 0x80           ? 1
                         : (c >> 5) == 0x6  ? 2
                         : (c >> 4) == 0xE  ? 3
                         : (c >> 3) == 0x1E ? 4
                                            : 0;
    char32_t code = length == 1 ? c : length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
    bool valid = length > 0 && i + length <= text.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      valid = (byte(i + k) & 0xC0) == 0x80;
      code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // The shortest form only, and no halves of UTF-16 pairs.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below kLeast[2] = 0x80, and is rejected as an overlong form. ED A0 80
    // decodes to 0xD800, a surrogate, and is rejected too.
    valid = valid && code >= kLeast[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    // C0 and C1 control characters and DEL are escaped, as invalid bytes are.
    const bool control = code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0);
    if (valid && !control) {
      out.append(text, i, length);
      i += length;
      continue;
    }
    // A control character is written byte by byte; a byte that starts no character, alone.
    for (std::size_t k = 0, n = valid ? length : 1; k < n; ++k, ++i) {
      out += "\\x";
      out += kHex[byte(i) >> 4];
      out += kHex[byte(i) & 0xF];
    }
  }
  return out;
}

// What loading and saving tell the user.

std::string cannotRead(const std::string& path) {
  return core::translate("ui", "Не удалось прочитать файл ") + path;
}

std::string notAFile(const std::string& path) {
  return cannotRead(path) + core::translate("ui", ": это не файл, а папка, канал или устройство");
}

std::string tooLarge(const std::string& path) {
  return core::translate("ui", "Файл ") + path +
         core::translate("ui", " слишком велик для файла исходных данных");
}

std::string holdsNoSetup(const std::string& path) {
  return core::translate("ui", "В файле ") + path +
         core::translate("ui",
                         " нет исходных данных: в нем нет ни одной строки set, check или select, "
                         "в окне ничего не изменено.");
}

std::string cannotWrite(const std::string& path) {
  return core::translate("ui", "Не удалось записать файл ") + path;
}

std::string faultText(InputFault fault, const std::string& target, const std::string& rest) {
  switch (fault) {
    case InputFault::NotATextBox:
      return shown(target) + core::translate("ui", " — не текстовое поле");
    case InputFault::NotACheckBox:
      return shown(target) + core::translate("ui", " — не флажок");
    case InputFault::NotAnOption:
      return shown(target) + core::translate("ui", " — не переключатель");
    case InputFault::CheckNeedsOnOff:
      return core::translate("ui", "после check ") + shown(target) +
             core::translate("ui", " нужно on или off");
    case InputFault::UnexpectedWords:
      return core::translate("ui", "лишнее «") + shown(rest) + "»";
    case InputFault::Disabled:
      return shown(target) + core::translate("ui", " сейчас недоступен");
  }
  return {};
}

// The bytes of a set-up file (one more than the largest set-up, at most). Only a file is read: a
// folder reads as nothing, and a pipe or a device would hold the window waiting for bytes that
// may never come.
std::string readSetupFile(const std::string& path) {
  struct stat st {};
  // stat follows symbolic links, so a link to a regular file is accepted.
  if (::stat(path.c_str(), &st) != 0) throw SetupError(cannotRead(path));
  if (!S_ISREG(st.st_mode)) throw SetupError(notAFile(path));
  // Opened without waiting, and looked at once more: it may have been replaced in between.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw SetupError(cannotRead(path));
  // Closes the descriptor on every way out, each throw below included.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  if (::fstat(fd, &st) != 0) throw SetupError(cannotRead(path));
  if (!S_ISREG(st.st_mode)) throw SetupError(notAFile(path));
  // One byte past the limit, so a file of exactly kLargestSetup bytes (1048576) is told from a
  // larger one: reading stops once 1048577 bytes are in, without reading the rest.
  std::string content(kLargestSetup + 1, '\0');
  std::size_t got = 0;
  while (got < content.size()) {
    const ssize_t n = ::read(fd, content.data() + got, content.size() - got);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      throw SetupError(cannotRead(path));
    }
    got += static_cast<std::size_t>(n);
  }
  if (got > kLargestSetup) throw SetupError(tooLarge(path));
  content.resize(got);
  return content;
}

}  // namespace

bool hasInputs(const Form& form) {
  for (const Control* c : form.controls()) {
    // Disabled controls count here too, unlike in setupScript.
    if (isInputBox(c) || isChoice(c)) return true;
  }
  return false;
}

std::string setupScript(const Form& form) {
  const std::string& name = form.name();
  // The header lines start with #, which readScriptLine skips, so the file loads back. The open
  // line names the window, which loadSetup compares with the window it loads into.
  std::string out = "# Vornel1 " VORNEL_VERSION ": исходные данные окна " + name + "\n# «" +
                    form.sourceText(&form) +
                    "»\n# Загружается в окно (Файл > Загрузить исходные данные) или выполняется: "
                    "vornel1 --script <файл>\nopen " +
                    name + "\n";
  // Choices are written before input texts, and loadSetup applies lines in file order, so the set
  // lines run after any clicks.
  for (const Control* c : form.controls()) {
    if (!isChoice(c) || !c->isEnabled()) continue;
    if (const auto* box = dynamic_cast<const CheckBox*>(c)) {
      out += "check " + name + "." + c->name() + (box->checked() ? " on\n" : " off\n");
    } else if (static_cast<const OptionButton*>(c)->checked()) {
      out += "select " + name + "." + c->name() + "\n";
    }
  }
  for (const Control* c : form.controls()) {
    if (!isInputBox(c) || !c->isEnabled()) continue;
    const std::string text = static_cast<const TextBox*>(c)->text();
    // A line break would end the set line early and the rest would read as another line, so such
    // text is refused.
    if (text.find_first_of("\r\n") != std::string::npos) {
      throw SetupError(core::translate("ui", "В поле ") + c->name() +
                       core::translate("ui",
                                       " текст из нескольких строк: такой текст нельзя записать "
                                       "одной строкой файла. Исправьте текст поля и сохраните "
                                       "снова."));
    }
    // No blank after the target for an empty text: "set Form8.Text27" reads back with an empty
    // rest and sets an empty text.
    out += "set " + name + "." + c->name() + (text.empty() ? "" : " ") + text + "\n";
  }
  return out;
}

void saveSetup(const Form& form, const std::string& path) {
  // Written whole or not at all: a full disk leaves the set-up saved before.
  if (!saveWhole(path, setupScript(form))) throw SetupError(cannotWrite(path));
}

void loadSetup(Form& form, const std::string& path) {
  const std::string content = readSetupFile(path);
  const std::string& name = form.name();
  const std::string refused =
      core::translate("ui", "Исходные данные из файла ") + path +
      core::translate("ui", " не загружены, в окне ничего не изменено.\nСтрока ");
  struct Numbered {
    int number;
    ScriptLine line;
  };
  std::vector<Numbered> lines;
  std::istringstream in(content);
  std::string raw;
  // Counts every line, blank and comment lines too, so messages give the file's own line numbers.
  int number = 0;
  // Every line is checked before any is carried out.
  while (std::getline(in, raw)) {
    ++number;
    std::optional<ScriptLine> line = readScriptLine(raw);
    if (!line) continue;
    auto bad = [&](const std::string& why) {
      return SetupError(refused + std::to_string(number) + ": " + why);
    };
    // An open line only confirms the window and carries nothing out; it may appear any number of
    // times.
    if (line->cmd == "open") {
      if (line->target != name) {
        throw bad(core::translate("ui", "это исходные данные окна ") + shown(line->target) +
                  core::translate("ui", ", а не окна ") + name);
      }
      if (!line->rest.empty()) throw bad(faultText(InputFault::UnexpectedWords, {}, line->rest));
      continue;
    }
    if (line->cmd != "set" && line->cmd != "check" && line->cmd != "select") {
      throw bad(
          "«" + shown(line->cmd) +
          core::translate("ui",
                          "» — в файле исходных данных бывают только строки open, set, check и "
                          "select"));
    }
    const ScriptTarget to = splitTarget(line->target);
    // An empty control catches "Form8." and a target with no dot, such as a bare window name.
    if (to.form != name || to.control.empty()) {
      throw bad("«" + shown(line->target) + core::translate("ui", "» — не элемент окна ") + name);
    }
    Control* c = form.find(to.control);
    if (c == nullptr) {
      throw bad(core::translate("ui", "в окне ") + name + core::translate("ui", " нет элемента ") +
                shown(to.control));
    }
    const auto step = readInput(line->cmd, *c, line->rest);
    if (const auto* fault = std::get_if<InputFault>(&step)) {
      throw bad(faultText(*fault, line->target, line->rest));
    }
    lines.push_back({number, std::move(*line)});
  }
  // A file of only comments and open lines is refused, so loading nothing is reported rather than
  // passing silently.
  if (lines.empty()) throw SetupError(holdsNoSetup(path));

  for (const Numbered& n : lines) {
    // A click may have closed the window or changed what the next line finds.
    if (form.isClosed()) return;
    Control* c = form.find(splitTarget(n.line.target).control);
    // Asked again because an earlier click may have disabled this control. The lines before it
    // stay applied, hence the message saying how far loading got.
    const auto step = readInput(n.line.cmd, *c, n.line.rest);
    if (const auto* fault = std::get_if<InputFault>(&step)) {
      throw SetupError(core::translate("ui", "Исходные данные из файла ") + path +
                       core::translate("ui", " загружены до строки ") + std::to_string(n.number) +
                       ": " + faultText(*fault, n.line.target, n.line.rest));
    }
    applyInput(std::get<InputStep>(step));
  }
}

}  // namespace ui
