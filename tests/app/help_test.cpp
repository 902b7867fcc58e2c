// The help: opened at the page of the window in which F1 is pressed, pages that link only to
// pages and places that exist.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>
#include <set>

#include "app/help.h"
#include "support/window_test.h"
#include "ui/form.h"

namespace {

class HelpTest : public testsupport::WindowTest {
 protected:
  std::string pageShown() {
    auto* help = app.find<app::HelpWindow>("Help");
    return help == nullptr ? std::string("(no help window)") : help->Text1.page();
  }
};

// F1 anywhere in a window opens the help at that window's page; the main window and the About
// window have the contents.
TEST_F(HelpTest, FOneInEveryWindowOpensItsPage) {
  const std::pair<const char*, const char*> windows[] = {
      {"Form1", "index.html"},   {"Form2", "index.html"},   {"Form3", "form3.html"},
      {"Form4", "form4.html"},   {"Form5", "form5.html"},   {"Form6", "form6.html"},
      {"Form7", "form7.html"},   {"Form8", "form8.html"},   {"Form9", "form9.html"},
      {"Form10", "form10.html"}, {"Form11", "form11.html"}, {"Form12", "form12.html"},
      {"Form13", "form13.html"}};
  for (const auto& [name, page] : windows) {
    SCOPED_TRACE(name);
    run({std::string("open ") + name});
    QAction* f1 = app.find(name)->helpAction();
    ASSERT_NE(f1, nullptr);
    EXPECT_EQ(f1->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(f1->shortcutContext(), Qt::WindowShortcut);
    EXPECT_TRUE(app.find(name)->actions().contains(f1));
    f1->trigger();
    EXPECT_EQ(pageShown(), page);
    // The page was found, not an empty one: it starts with its heading.
    EXPECT_FALSE(text("Help.Text1").empty());
  }
  EXPECT_TRUE(takeMessages().empty());
  // Script mode has the same as a command.
  run({"help Form13"});
  EXPECT_EQ(pageShown(), "form13.html");
}

TEST_F(HelpTest, TheMainWindowsMenuHasTheHelp) {
  QMenuBar* bar = app.find("Form1")->menuBar();
  ASSERT_NE(bar, nullptr);
  QAction* item = nullptr;
  for (QAction* menu : bar->actions()) {
    if (menu->text() == "&Справка" && menu->menu() != nullptr)
      item = menu->menu()->actions().value(0);
  }
  ASSERT_NE(item, nullptr);
  item->trigger();
  EXPECT_EQ(pageShown(), "index.html");
}

QString readPage(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Every link of every page, in every language, leads to a page of the same language and to a
// place on it that exists.
TEST_F(HelpTest, EveryLinkLeadsToAPageAndAPlaceThatExist) {
  for (const char* lang : {"ru", "en"}) {
    SCOPED_TRACE(lang);
    const QDir folder(QString(":/help/") + lang);
    const QStringList pages = folder.entryList({"*.html"});
    ASSERT_GE(pages.size(), 12);
    const QRegularExpression link(R"(href="([^"#]*)(?:#([^"]*))?")");
    int links = 0;
    for (const QString& page : pages) {
      const QString html = readPage(folder.filePath(page));
      ASSERT_FALSE(html.isEmpty());
      for (auto m = link.globalMatch(html); m.hasNext();) {
        const auto hit = m.next();
        const QString target = hit.captured(1).isEmpty() ? page : hit.captured(1);
        SCOPED_TRACE((page + " -> " + hit.captured(0)).toStdString());
        ++links;
        const QString linked = readPage(folder.filePath(target));
        ASSERT_FALSE(linked.isEmpty());
        if (!hit.captured(2).isEmpty()) {
          EXPECT_TRUE(linked.contains("id=\"" + hit.captured(2) + "\""));
        }
      }
    }
    // Each page links back to the contents, and the contents to every page.
    EXPECT_GE(links, 2 * (pages.size() - 1));
  }
}

// The outline of a page: its tags in order, each with the link or anchor it carries; the markers
// of Russian originals are left out.
QStringList outline(const QString& html) {
  static const QRegularExpression tag(R"(<(/?\w+)(?:[^>]*?\s((?:href|id)="[^"]*"))?[^>]*>)");
  QStringList tags;
  for (auto m = tag.globalMatch(html); m.hasNext();) {
    const auto hit = m.next();
    if (hit.captured(1) != "span" && hit.captured(1) != "/span")
      tags << hit.captured(1) + " " + hit.captured(2);
  }
  return tags;
}

// The English help is the Russian one translated page for page: the same files with the same
// tags, links and anchors, and no Russian left except the Russian original of a quoted caption,
// which stands in parentheses right after its English caption, as “Stop”
// (<span lang="ru">«Остановить»</span>), so that a reader can match it with the Russian
// interface.
TEST_F(HelpTest, TheEnglishHelpIsTheRussianOnePageForPage) {
  const QDir ru(":/help/ru");
  const QDir en(":/help/en");
  EXPECT_EQ(en.entryList({"*.html"}), ru.entryList({"*.html"}));
  const QRegularExpression original(R"((?<=”)\s+\(<span lang="ru">«[^<>«»]+»</span>\))");
  const QRegularExpression cyrillic(R"([\x{0400}-\x{04FF}])");
  for (const QString& page : ru.entryList({"*.html"})) {
    SCOPED_TRACE(page.toStdString());
    QString english = readPage(en.filePath(page));
    ASSERT_FALSE(english.isEmpty());
    EXPECT_EQ(outline(english), outline(readPage(ru.filePath(page))));
    english.remove(original);
    const auto left = cyrillic.match(english);
    EXPECT_FALSE(left.hasMatch()) << english.mid(left.capturedStart() - 60, 120).toStdString();
    // Nothing else is marked Russian or quoted the Russian way.
    EXPECT_FALSE(english.contains("lang=\"ru\""));
    EXPECT_FALSE(english.contains(QChar(u'«')));
  }
}

}  // namespace
