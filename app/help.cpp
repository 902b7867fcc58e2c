#include "app/help.h"

#include <QFile>
#include <QTextBrowser>
#include <QUrl>

#include "app/session.h"
#include "core/tr.h"

namespace app {

namespace {

// The help pages are kept by language in the program's resources (help/ru/, and a translated
// twin with the same file names beside it, help/en/): the pages of the interface's language
// where there are such, else the Russian ones.
QString helpFolder() {
  const QString language = interfaceLanguage();
  if (QFile::exists(QStringLiteral(":/help/") + language + QStringLiteral("/index.html"))) {
    return QStringLiteral(":/help/") + language + QLatin1Char('/');
  }
  return QStringLiteral(":/help/ru/");
}

QString resourcePath(const std::string& file) {
  return helpFolder() + QString::fromStdString(file);
}

}  // namespace

std::string helpPageFile(const std::string& formName) {
  std::string file;
  for (char c : formName) file += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  file += ".html";
  if (formName == "Form1" || !QFile::exists(resourcePath(file))) return "index.html";
  return file;
}

HelpView::HelpView(ui::Container& parent, std::string name, const ui::Place& place)
    : ui::Control(parent, std::move(name)), browser_(new QTextBrowser(parent.area())) {
  browser_->setObjectName(QString::fromStdString(this->name()));
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(false);
  // Room for a page at a reading width, a few screens of it at a time.
  browser_->setMinimumSize(620, 480);
  parent.place(browser_, place);
}

void HelpView::showPage(const std::string& file) {
  core::FpFlagsKeeper keep;
  browser_->setSource(QUrl(QStringLiteral("qrc") + resourcePath(file)));
}

std::string HelpView::page() const {
  return browser_->source().fileName().toStdString();
}

QWidget* HelpView::widget() const {
  return browser_;
}

std::string HelpView::describe() const {
  return browser_->toPlainText().toStdString();
}

HelpWindow::HelpWindow(ui::App& app)
    : ui::Form(app, "Help", VTR_NOOP("Help", "Vornel1     Справка")) {}

void HelpWindow::languageChanged() {
  ui::Form::languageChanged();
  // The same page in the language chosen.
  Text1.showPage(Text1.page());
}

void HelpWindow::load() {
  Text1.showPage("index.html");
}

void HelpWindow::showPageOf(const std::string& formName) {
  Text1.showPage(helpPageFile(formName));
}

void showHelp(ui::App& app, const std::string& formName) {
  auto* help = dynamic_cast<HelpWindow*>(&app.open("Help"));
  if (help != nullptr) help->showPageOf(formName);
}

}  // namespace app
