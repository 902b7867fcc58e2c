#pragma once

#include <string>

#include "ui/app.h"
#include "ui/form.h"

class QTextBrowser;

namespace app {

// The page of the help that describes a window: its file in the help folder. The main window,
// the About window and the help itself have the contents page.
std::string helpPageFile(const std::string& formName);

// A page of the help as shown: its text with the links between pages followed.
class HelpView : public ui::Control {
 public:
  HelpView(ui::Container& parent, std::string name, const ui::Place& place);
  // Shows the page of that file of the help folder.
  void showPage(const std::string& file);
  // The file of the page shown, for example "form12.html".
  std::string page() const;
  QWidget* widget() const override;
  // The text of the page, without its markup.
  std::string describe() const override;

 private:
  QTextBrowser* browser_;
};

// The help: what each window shows and where its models stop. Opened at the page of the window
// in which F1 (or the menu's "Справка") was pressed.
class HelpWindow : public ui::Form {
 public:
  explicit HelpWindow(ui::App& app);
  void load() override;

  // Shows the page of the window `formName`.
  void showPageOf(const std::string& formName);

 protected:
  void languageChanged() override;

 public:
  HelpView Text1{*this, "Text1", ui::Cell{0, 0}};
};

// Opens the help at the page of the window `formName` (or brings it forward and turns to it).
void showHelp(ui::App& app, const std::string& formName);

}  // namespace app
