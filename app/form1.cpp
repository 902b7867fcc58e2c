#include "app/form1.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "app/about.h"
#include "core/failure.h"
#include "ui/attempt.h"

namespace app {

const char* const Form1::kNotBuiltYet = "Это окно в этой версии программы еще не готово";

Form1::Form1(ui::App& app)
    : ui::Form(app, "Form1", "Vornel1        form1        Принципы относительности   ") {
  // The documented 11820 x 6525 is the outer size with the title bar; the client area is made
  // as large as the drawing area and the three rows of controls under it need.
  setGeometryTwips(60, 450, 11805, 6660);
  setFixedSize(size());

  ui::addCaption(*this, "ML, м/см", ui::Twips{120, 5520, 720, 330});
  ui::addCaption(*this, "MT, с/см", ui::Twips{2040, 5520, 720, 330});
  ui::addCaption(*this, "MV, (м/с)/см", ui::Twips{3960, 5520, 960, 330});
  ui::addCaption(*this, "MA, (м/с^2)/см", ui::Twips{5880, 5520, 1200, 330});
  ui::addCaption(*this, "Mv/v0, (ед./см)", ui::Twips{8160, 5520, 1140, 330});
  ui::addCaption(*this, "MF, Н/см", ui::Twips{10020, 5520, 720, 330});
  ui::addCaption(*this, "X0, см", ui::Twips{6480, 5880, 540, 330});
  ui::addCaption(*this, "Y0, см", ui::Twips{7680, 5880, 540, 330});
  ui::addCaption(*this, "Скорость потенциала Vs, м/с", ui::Twips{8880, 5880, 2280, 330});

  launcher(Command12, "Form10");
  launcher(Command18, "Form11");
  launcher(Command17, "Form9");
  launcher(Command19, "Form12");
  launcher(Command1, "Form5");
  launcher(Command2, "Form6");
  launcher(Command5, "Form13");
  launcher(Command4, "Form8");
  launcher(Command3, "Form2");

  // The scales the other windows write show whole: the length scale of the astronomical tests
  // runs to eleven digits (2,5E10 m a cell), their time scale to eight, and the accelerator
  // writes its speed and force scales as 20000000 and 1E-17.
  Text19.fitWidth("25000000000");
  Text18.fitWidth("10000000");
  Text57.fitWidth("20000000");
  Text27.fitWidth("1E-17");

  Command6.onClick([this] { savePicture(); });
  Command16.onClick([this] { this->app.closeAll(); });
  // Ctrl+Q in any window presses this button.
  app.exitProgram = [this] { Command16.click(); };
  Picture1.onMouseDown([this](double x, double y) { markPoint(x, y); });
}

Form1::~Form1() {
  app.exitProgram = nullptr;
}

void Form1::load() {
  P.setSharedConstants();
}

void Form1::launcher(ui::Button& button, const char* formName) {
  // Windows this build does not have yet stay visible but cannot be pressed, and say why.
  button.setEnabled(app.canOpen(formName));
  if (!app.canOpen(formName)) button.setToolTip(kNotBuiltYet);
  button.onClick([this, formName] { this->app.open(formName); });
}

std::string Form1::pictureFileName(const std::string& number) {
  // The number is typed by the user and becomes part of a file name: anything that could
  // lead out of the working folder is refused.
  if (number.find_first_of("/\\") != std::string::npos || number.find('\0') != std::string::npos ||
      number.find("..") != std::string::npos) {
    return {};
  }
  return "Vornel" + number + ".bmp";
}

void Form1::savePicture() {
  const std::string file = pictureFileName(Text20.text());
  if (file.empty() || !app.picture().saveBmp(file)) {
    app.dialogs.message("Ошибка сохранения изображения", "Vornel");
  }
}

void Form1::addFileMenuItems(QMenu& menu) {
  menu.addSeparator();
  addMenuItem(menu, "Сохранить рисунок как…", QKeySequence(QStringLiteral("Ctrl+Shift+S")),
              [this] { savePictureAs(); });
}

void Form1::addHelpMenuItems(QMenu& help) {
  help.addSeparator();
  addMenuItem(help, "О программе Vornel1…", QKeySequence(), [this] {
    app.dialogs.message({aboutText(), aboutTitle(), core::MessageKind::About});
  });
}

void Form1::savePictureAs() {
  const std::string suggested = pictureFileName(Text20.text());
  const std::string path = app.dialogs.chooseFile(
      {ui::FileRequest::Use::Save, "Сохранить рисунок как",
       "Рисунок PNG (*.png);;Рисунок BMP (*.bmp)",
       suggested.empty() ? "Vornel.png" : suggested.substr(0, suggested.size() - 3) + "png",
       "png"});
  if (!path.empty()) savePictureTo(path);
}

void Form1::savePictureTo(const std::string& path) {
  if (!ui::isPictureFileName(path)) {
    app.dialogs.message("Рисунок сохраняется в файл .png или .bmp, а не в «" + path + "»",
                        "Vornel");
    return;
  }
  if (!app.picture().save(path)) app.dialogs.message("Ошибка сохранения изображения", "Vornel");
}

void Form1::markPoint(double px, double py) {
  ui::attempt(app.dialogs, {"Не могу найти эту точку", "Vornel"}, [&] {
    double x = 0, y = 0;
    app.picture().toUser(px, py, x, y);
    app.picture().circle(x, y, 0.1, ui::kValue1);
  });
}

void Form1::onCloseBox() {
  app.closeAll();
}

Form1& mainForm(ui::App& app) {
  auto* f = app.find<Form1>("Form1");
  if (f == nullptr) throw core::Failure("the main window is closed");
  return *f;
}

}  // namespace app
