#include "ui/setup.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "ui/form.h"
#include "ui/script_line.h"

namespace ui {

// --- Input lines -------------------------------------------------------------------------------

std::variant<InputStep, InputFault> readInput(const std::string& cmd, Control& control,
                                              const std::string& rest) {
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
      if (auto* box = dynamic_cast<TextBox*>(step.control)) {
        box->setText(step.text);
      } else {
        static_cast<TextArea*>(step.control)->setText(step.text);
      }
      break;
    case InputStep::Kind::Check: {
      auto* box = static_cast<CheckBox*>(step.control);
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
  return dynamic_cast<const TextBox*>(c) != nullptr && dynamic_cast<const ResultBox*>(c) == nullptr;
}

bool isChoice(const Control* c) {
  return dynamic_cast<const CheckBox*>(c) != nullptr ||
         dynamic_cast<const OptionButton*>(c) != nullptr;
}

// A set-up file is a few kilobytes; anything far larger is not one.
constexpr std::streamsize kLargestSetup = 1 << 20;

std::string faultText(InputFault fault, const std::string& target, const std::string& rest) {
  switch (fault) {
    case InputFault::NotATextBox:
      return target + " — не текстовое поле";
    case InputFault::NotACheckBox:
      return target + " — не флажок";
    case InputFault::NotAnOption:
      return target + " — не переключатель";
    case InputFault::CheckNeedsOnOff:
      return "после check " + target + " нужно on или off";
    case InputFault::UnexpectedWords:
      return "лишнее «" + rest + "»";
    case InputFault::Disabled:
      return target + " сейчас недоступен";
  }
  return {};
}

}  // namespace

bool hasInputs(const Form& form) {
  for (const Control* c : form.controls()) {
    if (isInputBox(c) || isChoice(c)) return true;
  }
  return false;
}

std::string setupScript(const Form& form) {
  const std::string& name = form.name();
  std::string out = "# Vornel1 " VORNEL_VERSION ": исходные данные окна " + name + "\n# «" +
                    form.windowTitle().toStdString() +
                    "»\n# Загружается в окно (Файл > Загрузить исходные данные) или выполняется: "
                    "vornel1 --script <файл>\nopen " +
                    name + "\n";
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
    if (text.find_first_of("\r\n") != std::string::npos) {
      throw SetupError("В поле " + c->name() +
                       " текст из нескольких строк: такой текст нельзя записать одной строкой "
                       "файла. Исправьте текст поля и сохраните снова.");
    }
    out += "set " + name + "." + c->name() + (text.empty() ? "" : " ") + text + "\n";
  }
  return out;
}

void saveSetup(const Form& form, const std::string& path) {
  const std::string script = setupScript(form);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << script;
  file.close();
  if (!file) throw SetupError("Не удалось записать файл " + path);
}

void loadSetup(Form& form, const std::string& path) {
  // A folder opens as a file that reads as empty: it would load as a set-up of nothing.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec))
    throw SetupError("Не удалось прочитать файл " + path);
  std::ifstream file(path, std::ios::binary);
  if (!file) throw SetupError("Не удалось прочитать файл " + path);
  std::string content(kLargestSetup + 1, '\0');
  file.read(content.data(), kLargestSetup + 1);
  if (file.bad()) throw SetupError("Не удалось прочитать файл " + path);
  content.resize(static_cast<std::size_t>(file.gcount()));
  if (static_cast<std::streamsize>(content.size()) > kLargestSetup) {
    throw SetupError("Файл " + path + " слишком велик для файла исходных данных");
  }

  const std::string& name = form.name();
  const std::string refused =
      "Исходные данные из файла " + path + " не загружены, в окне ничего не изменено.\nСтрока ";
  struct Numbered {
    int number;
    ScriptLine line;
  };
  std::vector<Numbered> lines;
  std::istringstream in(content);
  std::string raw;
  int number = 0;
  // Every line is checked before any is carried out.
  while (std::getline(in, raw)) {
    ++number;
    std::optional<ScriptLine> line = readScriptLine(raw);
    if (!line) continue;
    auto bad = [&](const std::string& why) {
      return SetupError(refused + std::to_string(number) + ": " + why);
    };
    if (line->cmd == "open") {
      if (line->target != name) {
        throw bad("это исходные данные окна " + line->target + ", а не окна " + name);
      }
      if (!line->rest.empty()) throw bad(faultText(InputFault::UnexpectedWords, {}, line->rest));
      continue;
    }
    if (line->cmd != "set" && line->cmd != "check" && line->cmd != "select") {
      throw bad("«" + line->cmd + "» — в файле исходных данных бывают только строки open, set, " +
                "check и select");
    }
    const ScriptTarget to = splitTarget(line->target);
    if (to.form != name || to.control.empty()) {
      throw bad("«" + line->target + "» — не элемент окна " + name);
    }
    Control* c = form.find(to.control);
    if (c == nullptr) throw bad("в окне " + name + " нет элемента " + to.control);
    const auto step = readInput(line->cmd, *c, line->rest);
    if (const auto* fault = std::get_if<InputFault>(&step)) {
      throw bad(faultText(*fault, line->target, line->rest));
    }
    lines.push_back({number, std::move(*line)});
  }

  for (const Numbered& n : lines) {
    // A click may have closed the window or changed what the next line finds.
    if (form.isClosed()) return;
    Control* c = form.find(splitTarget(n.line.target).control);
    const auto step = readInput(n.line.cmd, *c, n.line.rest);
    if (const auto* fault = std::get_if<InputFault>(&step)) {
      throw SetupError("Исходные данные из файла " + path + " загружены до строки " +
                       std::to_string(n.number) + ": " +
                       faultText(*fault, n.line.target, n.line.rest));
    }
    applyInput(std::get<InputStep>(step));
  }
}

}  // namespace ui
