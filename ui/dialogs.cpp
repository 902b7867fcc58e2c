#include "ui/dialogs.h"

#include <QMessageBox>
#include <QString>

namespace ui {

std::string oneLine(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      out += "\\n";
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

void QtDialogs::message(const std::string& text, const std::string& title) {
  core::FpFlagsKeeper keep;
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                  QMessageBox::Ok);
  box.exec();
}

bool QtDialogs::ask(const std::string& text, const std::string& title) {
  core::FpFlagsKeeper keep;
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                  QMessageBox::Yes | QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void RecordingDialogs::message(const std::string& text, const std::string& title) {
  messages_.push_back({text, title});
  if (sink) sink("message [" + title + "] " + oneLine(text));
}

bool RecordingDialogs::ask(const std::string& text, const std::string& title) {
  messages_.push_back({text, title});
  bool yes = false;
  if (!answers_.empty()) {
    yes = answers_.front();
    answers_.pop_front();
  }
  if (sink) sink("question [" + title + "] " + oneLine(text) + " -> " + (yes ? "yes" : "no"));
  return yes;
}

}  // namespace ui
