#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/failure.h"

class QWidget;

namespace ui {

// What a file dialog asks for: a file to read or one to write, of the kinds `filter` names
// ("Рисунок PNG (*.png);;Рисунок BMP (*.bmp)"); a name typed without an ending gets `suffix`.
struct FileRequest {
  enum class Use { Open, Save };
  Use use;
  std::string title;
  std::string filter;
  std::string suggested;  // the name first offered when saving
  std::string suffix;
};

// Message boxes: a text and a title with OK, or a Yes/No question; and the file dialogs.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void message(const core::Message& m) = 0;
  virtual bool ask(const std::string& text, const std::string& title) = 0;
  // The file the user picked, or empty when the dialog was cancelled.
  virtual std::string chooseFile(const FileRequest& request) = 0;
  void message(const std::string& text, const std::string& title) { message({text, title}); }

  // The window a message box belongs to now (the one whose handler is running), so that the
  // box opens over it; null when there is none.
  std::function<QWidget*()> owner;
};

// The real message boxes of the window system, over the window they belong to and with the
// icon of their kind.
class QtDialogs : public Dialogs {
 public:
  using Dialogs::message;
  void message(const core::Message& m) override;
  bool ask(const std::string& text, const std::string& title) override;
  std::string chooseFile(const FileRequest& request) override;
};

// Message boxes that do not wait: each one is kept (and handed to `sink`, if set), each
// question takes the next queued answer (No when none is queued), and each file dialog the next
// queued file (cancelled when none is queued). Script mode and tests.
class RecordingDialogs : public Dialogs {
 public:
  using Dialogs::message;
  void message(const core::Message& m) override;
  bool ask(const std::string& text, const std::string& title) override;
  std::string chooseFile(const FileRequest& request) override;

  void queueAnswer(bool yes) { answers_.push_back(yes); }
  void queueFile(const std::string& path) { files_.push_back(path); }
  // What the file dialogs asked for so far.
  const std::vector<FileRequest>& fileRequests() const { return fileRequests_; }
  const std::vector<core::Message>& messages() const { return messages_; }
  void clear() { messages_.clear(); }

  // Called with every message box and question, as "message [title] text".
  std::function<void(const std::string& line)> sink;

 private:
  std::vector<core::Message> messages_;
  std::deque<bool> answers_;
  std::deque<std::string> files_;
  std::vector<FileRequest> fileRequests_;
};

// A text with its line breaks written as the two characters \n, so that it fits on one line.
std::string oneLine(const std::string& text);

}  // namespace ui
