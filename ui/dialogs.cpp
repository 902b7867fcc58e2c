/*
 * Implements the two message-box back ends declared in dialogs.h. QtDialogs opens real modal Qt
 * boxes and file dialogs over a parent chosen by parentFor(), and keeps a core::FpFlagsKeeper
 * alive across each modal call. RecordingDialogs never waits: it stores every message and file
 * request, answers from its queues, and writes a one-line summary to `sink`. oneLine() flattens
 * text for those summary lines.
 */
#include "ui/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QString>

namespace ui {

std::string oneLine(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      out += "\\n";
      // A CR LF pair is one break: "a\r\nb" gives "a\\nb", not two escapes. A lone CR or LF each
      // give one.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

namespace {

// A visible window to open the box over, or null.
QWidget* parentFor(const Dialogs& d) {
  QWidget* w = d.owner ? d.owner() : nullptr;
  // The owner's window is used only while it is visible; otherwise the active window is used, and
  // a null parent leaves the box without one.
  if (w == nullptr || !w->isVisible()) w = QApplication::activeWindow();
  return w;
}

int show(QWidget* parent, QMessageBox::Icon icon, const std::string& text, const std::string& title,
         QMessageBox::StandardButtons buttons) {
  core::FpFlagsKeeper keep;
  QMessageBox box(icon, QString::fromStdString(title), QString::fromStdString(text), buttons,
                  parent);
  return box.exec();
}

}  // namespace

void QtDialogs::message(const core::Message& m) {
  if (m.kind == core::MessageKind::About) {
    core::FpFlagsKeeper keep;
    QMessageBox::about(parentFor(*this), QString::fromStdString(m.title),
                       QString::fromStdString(m.text));
    return;
  }
  // Every kind other than About and Warning gets the critical icon.
  show(parentFor(*this),
       m.kind == core::MessageKind::Warning ? QMessageBox::Warning : QMessageBox::Critical, m.text,
       m.title, QMessageBox::Ok);
}

bool QtDialogs::ask(const std::string& text, const std::string& title) {
  // Escape answers No: a question never goes ahead unless the user says so.
  return show(parentFor(*this), QMessageBox::Question, text, title,
              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::string QtDialogs::chooseFile(const FileRequest& request) {
  core::FpFlagsKeeper keep;
  QFileDialog dialog(parentFor(*this), QString::fromStdString(request.title), QString(),
                     QString::fromStdString(request.filter));
  const bool save = request.use == FileRequest::Use::Save;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!request.suffix.empty()) dialog.setDefaultSuffix(QString::fromStdString(request.suffix));
  if (save && !request.suggested.empty())
    dialog.selectFile(QString::fromStdString(request.suggested));
  // A cancel, or an accept with nothing selected, returns empty, which callers read as cancelled.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front().toStdString();
}

void RecordingDialogs::message(const core::Message& m) {
  messages_.push_back(m);
  if (sink) sink("message [" + m.title + "] " + oneLine(m.text));
}

bool RecordingDialogs::ask(const std::string& text, const std::string& title) {
  // Questions go into the same list as messages, with kind Question.
  messages_.push_back({text, title, core::MessageKind::Question});
  bool yes = false;
  if (!answers_.empty()) {
    yes = answers_.front();
    answers_.pop_front();
  }
  if (sink) sink("question [" + title + "] " + oneLine(text) + " -> " + (yes ? "yes" : "no"));
  return yes;
}

std::string RecordingDialogs::chooseFile(const FileRequest& request) {
  fileRequests_.push_back(request);
  // The request is already recorded even when no file is queued.
  if (files_.empty()) return {};
  std::string path = files_.front();
  files_.pop_front();
  return path;
}

}  // namespace ui
