#pragma once

#include <QPointer>
#include <string>
#include <vector>

class QObject;

namespace ui {

// Texts shown on widgets that follow the language chosen: each keeps its Russian source and
// is shown in translation now and again at every change of the language.
class TranslatedTexts {
 public:
  // Which text of the widget (or menu action) it is.
  enum class Part { Text, Title, ToolTip };

  // Shows the translation of `source` in `context` as that text of `target` now and at every
  // change of the language. An empty source is shown as it is and not kept.
  void keep(QObject* target, Part part, std::string context, std::string source);
  // The text is set by the program from now on (translated where it is composed), which the
  // next change of the language leaves alone.
  void forget(const QObject* target, Part part);
  // Shows every text kept in the language chosen now.
  void apply() const;
  // The Russian source of the text kept for that text of `target`, or null where none is.
  const std::string* source(const QObject* target, Part part) const;

 private:
  struct Text {
    QPointer<QObject> target;
    Part part;
    std::string context;
    std::string source;
  };
  static void show(const Text& t);
  std::vector<Text> texts_;
};

}  // namespace ui
