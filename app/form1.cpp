#include "app/form1.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include "app/about.h"
#include "app/session.h"
#include "core/failure.h"
#include "core/tr.h"
#include "ui/attempt.h"

namespace app {

const char* const Form1::kNotBuiltYet =
    VTR_NOOP("Form1", "Это окно в этой версии программы еще не готово");

Form1::Form1(ui::App& app)
    : ui::Form(app, "Form1",
               VTR_NOOP("Form1", "Vornel1        form1        Принципы относительности   ")) {
  // The documented 11820 x 6525 is the outer size with the title bar; the client area is made
  // as large as the drawing area and the three rows of controls under it need.
  setGeometryTwips(60, 450, 11805, 6660);
  setFixedSize(size());

  captions_ = {
      ui::addCaption(*this, VTR_NOOP("Form1", "ML, м/см"), ui::Twips{120, 5520, 720, 330}),
      ui::addCaption(*this, VTR_NOOP("Form1", "MT, с/см"), ui::Twips{2040, 5520, 720, 330}),
      ui::addCaption(*this, VTR_NOOP("Form1", "MV, (м/с)/см"), ui::Twips{3960, 5520, 960, 330}),
      ui::addCaption(*this, VTR_NOOP("Form1", "MA, (м/с^2)/см"), ui::Twips{5880, 5520, 1200, 330}),
      ui::addCaption(*this, VTR_NOOP("Form1", "Mv/v0, (ед./см)"), ui::Twips{8160, 5520, 1140, 330}),
      ui::addCaption(*this, VTR_NOOP("Form1", "MF, Н/см"), ui::Twips{10020, 5520, 720, 330}),
      ui::addCaption(*this, VTR_NOOP("Form1", "X0, см"), ui::Twips{6480, 5880, 540, 330}),
      ui::addCaption(*this, VTR_NOOP("Form1", "Y0, см"), ui::Twips{7680, 5880, 540, 330}),
      ui::addCaption(*this, VTR_NOOP("Form1", "Скорость потенциала Vs, м/с"),
                     ui::Twips{8880, 5880, 2280, 330})};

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

// --- Room for the other windows ------------------------------------------------------------------

namespace {

// The free strip beside the main window that an experiment window needs; on a screen that
// leaves less, the rows under the drawing area re-flow into its left three quarters, so that
// a window beside it may come down over the last quarter of the drawing and no launcher.
constexpr int kLeastStrip = 420;
constexpr int kRowGap = 4;
constexpr int kItemGap = 10;
constexpr int kMargin = 4;

}  // namespace

void Form1::fitScreen(const QRect& available) {
  // The room beside the main window at its documented place on that screen.
  const int beside = available.width() - (ui::px(60) + ui::px(11805) + 2 * kMargin);
  bool narrow = beside < kLeastStrip;
  if (narrow) {
    // Only where the window, taller so, still fits the screen's height under its top.
    if (!compact_ || !rowsLaid_) layRows(true);
    if (ui::px(450) + height() > available.height()) narrow = false;
  }
  if (narrow != compact_ || !rowsLaid_) layRows(narrow);
}

void Form1::showEvent(QShowEvent* e) {
  ui::Form::showEvent(e);
  if (screenWatched_ || windowHandle() == nullptr) return;
  screenWatched_ = true;
  QObject::connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen* s) {
    if (s != nullptr) fitScreen(s->availableGeometry());
  });
}

void Form1::layRows(bool compact) {
  core::FpFlagsKeeper keep;
  compact_ = compact;
  rowsLaid_ = true;
  const QSize documented(ui::px(11805), ui::px(6660));
  if (!compact) {
    const QSize grown = documented + fitDocumentedPlaces();
    area()->setMinimumSize(grown);
    setFixedSize(grown + QSize(0, menuHeight()));
    return;
  }
  // The scale fields each with its caption, then the launchers, left to right and row by row
  // within three quarters of the drawing area's width.
  const std::vector<std::vector<QWidget*>> scales = {
      {captions_[0], Text19.widget()}, {captions_[1], Text18.widget()},
      {captions_[2], Text57.widget()}, {captions_[3], Text2.widget()},
      {captions_[4], Text1.widget()},  {captions_[5], Text27.widget()},
      {captions_[6], Text4.widget()},  {captions_[7], Text3.widget()},
      {captions_[8], Text12.widget()}};
  const std::vector<std::vector<QWidget*>> launchers = {
      {Command12.widget()}, {Command18.widget()}, {Command17.widget()},
      {Command19.widget()}, {Command1.widget()},  {Command2.widget()},
      {Command5.widget()},  {Command4.widget()},  {Command6.widget(), Text20.widget()},
      {Command3.widget()},  {Command16.widget()}};
  const int limit = Picture1.widget()->width() * 3 / 4;
  int y = Picture1.widget()->height() + kRowGap;
  auto flow = [&](const std::vector<std::vector<QWidget*>>& items) {
    int x = kMargin, rowHeight = 0;
    for (const std::vector<QWidget*>& item : items) {
      int width = 0, height = 0;
      for (QWidget* w : item) {
        width += (width > 0 ? kRowGap : 0) + std::max(w->sizeHint().width(), w->minimumWidth());
        height = std::max(height, w->sizeHint().height());
      }
      if (x > kMargin && x + width > limit) {
        x = kMargin;
        y += rowHeight + kRowGap;
        rowHeight = 0;
      }
      int wx = x;
      for (QWidget* w : item) {
        const int ww = std::max(w->sizeHint().width(), w->minimumWidth());
        w->setGeometry(wx, y, ww, height);
        wx += ww + kRowGap;
      }
      x += width + kItemGap;
      rowHeight = std::max(rowHeight, height);
    }
    y += rowHeight + kRowGap;
  };
  flow(scales);
  flow(launchers);
  const QSize size(documented.width(), y + kMargin);
  area()->setMinimumSize(size);
  setFixedSize(size + QSize(0, menuHeight()));
}

QRect Form1::drawingOnScreen() const {
  const QWidget* pic = Picture1.widget();
  return {pic->mapToGlobal(QPoint(0, 0)), pic->size()};
}

QRect Form1::launchersOnScreen() const {
  QRect rows;
  for (const QObject* o : Picture1.widget()->parentWidget()->children()) {
    const auto* w = qobject_cast<const QWidget*>(o);
    if (w == nullptr || w == Picture1.widget() || w->isHidden()) continue;
    rows |= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  }
  return rows;
}

void Form1::load() {
  P.setSharedConstants();
}

void Form1::launcher(ui::Button& button, const char* formName) {
  // Windows this build does not have yet stay visible but cannot be pressed, and say why.
  button.setEnabled(app.canOpen(formName));
  if (!app.canOpen(formName)) button.setToolTip(core::translate("Form1", kNotBuiltYet));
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
    app.dialogs.message(core::translate("Form1", "Ошибка сохранения изображения"), "Vornel");
  }
}

void Form1::addFileMenuItems(QMenu& menu) {
  menu.addSeparator();
  addMenuItem(menu, VTR_NOOP("Form1", "Сохранить рисунок как…"),
              QKeySequence(QStringLiteral("Ctrl+Shift+S")), [this] { savePictureAs(); });
}

void Form1::addHelpMenuItems(QMenu& help) {
  help.addSeparator();
  addMenuItem(help, VTR_NOOP("Form1", "О программе Vornel1…"), QKeySequence(), [this] {
    app.dialogs.message({aboutText(), aboutTitle(), core::MessageKind::About});
  });
}

void Form1::addMenus(QMenuBar& bar) {
  // Named in both languages, and each language in itself, so that a user who reads only one
  // of them finds the way back.
  QMenu* menu = bar.addMenu(QStringLiteral("Язык / Language"));
  menu->setObjectName(QStringLiteral("languageMenu"));
  auto* group = new QActionGroup(menu);
  const std::pair<const char*, const char*> names[] = {{"ru", "Русский"}, {"en", "English"}};
  for (const auto& [code, name] : names) {
    if (!interfaceLanguages().contains(QLatin1String(code))) continue;
    QAction* a = menu->addAction(QString::fromUtf8(name));
    a->setObjectName(QStringLiteral("language_") + QLatin1String(code));
    a->setCheckable(true);
    group->addAction(a);
    const QString language = QLatin1String(code);
    QObject::connect(a, &QAction::triggered, this, [language] { chooseLanguage(language); });
  }
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
    for (QAction* a : menu->actions()) {
      a->setChecked(a->objectName() == QStringLiteral("language_") + interfaceLanguage());
    }
  });
}

void Form1::languageChanged() {
  if (rowsLaid_) {
    layRows(compact_);
  } else {
    ui::Form::languageChanged();
  }
  // The rows have taken the width they need in the new language: the windows beside the main
  // window are placed again after it, so that it grows over none of them.
  if (!app.showWindows || !isVisible()) return;
  core::FpFlagsKeeper keep;
  // The other windows' captions have changed too: their grids measure them first.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  for (const std::string& name : app.openNames()) {
    ui::Form* f = app.find(name);
    if (f != nullptr && f != this && f->isVisible()) app.placeAgain(*f);
  }
}

void Form1::savePictureAs() {
  const std::string suggested = pictureFileName(Text20.text());
  const std::string path = app.dialogs.chooseFile(
      {ui::FileRequest::Use::Save, core::translate("Form1", "Сохранить рисунок как"),
       core::translate("Form1", "Рисунок PNG (*.png);;Рисунок BMP (*.bmp)"),
       suggested.empty() ? "Vornel.png" : suggested.substr(0, suggested.size() - 3) + "png",
       "png"});
  if (!path.empty()) savePictureTo(path);
}

void Form1::savePictureTo(const std::string& path) {
  if (!ui::isPictureFileName(path)) {
    app.dialogs.message(
        core::translate("Form1", "Рисунок сохраняется в файл .png или .bmp, а не в «") + path + "»",
        "Vornel");
    return;
  }
  if (!app.picture().save(path)) {
    app.dialogs.message(core::translate("Form1", "Ошибка сохранения изображения"), "Vornel");
  }
}

void Form1::markPoint(double px, double py) {
  ui::attempt(app.dialogs, {core::translate("Form1", "Не могу найти эту точку"), "Vornel"}, [&] {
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
