/*
 * Keeps texts bound to Qt objects through weak pointers and writes each one through
 * core::translate whenever asked. keep replaces any earlier entry for the same object and part,
 * then shows the new one at once. apply rewrites every entry whose object still lives, after a
 * change of language. forget drops an entry, and along the way every entry whose object has been
 * destroyed. source looks up the kept text without translating it.
 */
#include "ui/translated.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>
#include <algorithm>

#include "core/failure.h"
#include "core/tr.h"

namespace ui {

void TranslatedTexts::keep(QObject* target, Part part, std::string context, std::string source) {
  // Forgetting first keeps at most one entry per object and part, so the latest source wins; an
  // empty source only drops the earlier entry and sets nothing.
  forget(target, part);
  if (source.empty()) return;
  texts_.push_back({target, part, std::move(context), std::move(source)});
  show(texts_.back());
}

void TranslatedTexts::forget(const QObject* target, Part part) {
  texts_.erase(std::remove_if(texts_.begin(), texts_.end(),
                              [&](const Text& t) {
                                // Destroyed targets are swept out on every forget (and so on every
                                // keep), which keeps the list from growing with dead widgets.
                                return t.target.isNull() ||
                                       (t.target.data() == target && t.part == part);
                              }),
               texts_.end());
}

void TranslatedTexts::apply() const {
  for (const Text& t : texts_) {
    if (!t.target.isNull()) show(t);
  }
}

const std::string* TranslatedTexts::source(const QObject* target, Part part) const {
  for (const Text& t : texts_) {
    if (t.target.data() == target && t.part == part) return &t.source;
  }
  return nullptr;
}

void TranslatedTexts::show(const Text& t) {
  // Held for the whole of show, so it covers every return path below.
  core::FpFlagsKeeper keep;
  const QString s = QString::fromStdString(core::translate(t.context.c_str(), t.source));
  QObject* o = t.target.data();
  // Tool tips go to an action or any widget; any other object gets nothing.
  if (t.part == Part::ToolTip) {
    if (auto* a = qobject_cast<QAction*>(o)) {
      a->setToolTip(s);
    } else if (auto* w = qobject_cast<QWidget*>(o)) {
      w->setToolTip(s);
    }
    return;
  }
  // QMenu, QGroupBox and the buttons are all widgets, so their casts must come before the plain
  // widget. A plain widget takes the text only as its window title, and only for Part::Title.
  if (auto* a = qobject_cast<QAction*>(o)) {
    a->setText(s);
  } else if (auto* m = qobject_cast<QMenu*>(o)) {
    m->setTitle(s);
  } else if (auto* g = qobject_cast<QGroupBox*>(o)) {
    g->setTitle(s);
  } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
    b->setText(s);
  } else if (auto* l = qobject_cast<QLabel*>(o)) {
    l->setText(s);
  } else if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && t.part == Part::Title) {
    w->setWindowTitle(s);
  }
}

}  // namespace ui
