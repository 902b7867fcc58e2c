// Windows as they open on real screens: a 1366 x 768 laptop screen, a dense screen of pixel
// ratio 2 and a small one. All are screens of the screen-less platform, so no display is
// needed.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/forms.h"
#include "app/session.h"
#include "core/program.h"
#include "retard/form8.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/driver.h"
#include "ui/flow.h"
#include "ui/form.h"
#include "ui/plot_window.h"

namespace {

QScreen* screenNamed(const char* name) {
  for (QScreen* s : QGuiApplication::screens()) {
    if (s->name() == QLatin1String(name)) return s;
  }
  return nullptr;
}

// The program with its windows shown, as a user sees it.
class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest() {
    app::registerForms(app);
    app.open("Form1");
    QApplication::processEvents();
  }

  void run(const std::string& line) {
    try {
      driver.run(line);
    } catch (const ui::ScriptError& e) {
      ADD_FAILURE() << line << ": " << e.what();
    }
    QApplication::processEvents();
  }

  core::Program P;
  ui::RecordingDialogs dialogs;
  ui::App app{P, dialogs};
  std::ostringstream out;
  ui::Driver driver{app, dialogs, out};
};

// Runs `fn` on a program of its own started under a desktop font of `pixels`, its main window
// open (shown or not).
void underDesktopFont(int pixels, bool shown,
                      const std::function<void(ui::App&, ui::Driver&)>& fn) {
  const QFont before = QApplication::font();
  QFont large = before;
  large.setPixelSize(pixels);
  QApplication::setFont(large);
  {
    core::Program p;
    ui::RecordingDialogs d;
    ui::App a{p, d};
    app::registerForms(a);
    a.showWindows = shown;
    a.open("Form1");
    std::ostringstream out;
    ui::Driver driver{a, d, out};
    fn(a, driver);
  }
  QApplication::setFont(before);
}

QRect drawingArea(const ui::App& app) {
  const QWidget* pic = app.find("Form1")->find("Picture1")->widget();
  return QRect(pic->mapToGlobal(QPoint(0, 0)), pic->size());
}

void expectTextsWhole(const ui::App& app, const std::string& when);

long long areaOf(const QRect& r) {
  return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

// Each experiment window as a user opens it, from its launcher, with the window it opens in
// turn.
struct Launch {
  const char* launcher;
  const char* window;
  const char* subAction;
  const char* sub;
};
const Launch kLaunches[] = {
    {"Command12", "Form10", nullptr, nullptr},
    {"Command18", "Form11", "click Form11.Command4", "Form7"},
    {"Command17", "Form9", "check Form9.Check5 on", "Form4"},
    {"Command19", "Form12", "check Form12.Check33 on", "Form3"},
    {"Command1", "Form5", nullptr, nullptr},
    {"Command2", "Form6", nullptr, nullptr},
    {"Command5", "Form13", nullptr, nullptr},
    {"Command4", "Form8", nullptr, nullptr},
    {"Command3", "Form2", nullptr, nullptr},
};

// Every control of a window is there to reach: inside the page the window scrolls, which
// scrolls only vertically, and clear of its neighbours; every caption is whole, wrapped where
// the control is narrow.
void expectReachableAndWhole(const ui::Form& form) {
  const QWidget* page = const_cast<ui::Form&>(form).area();
  // A window that re-flows never scrolls sideways (a diagram of one size may).
  if (const auto* scroll = form.findChild<QScrollArea*>();
      scroll != nullptr && dynamic_cast<const ui::FoldGrid*>(page->layout()) != nullptr) {
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << form.name();
  }
  // A drawing shows what its window has room for (the report scrolls its own).
  std::vector<const QWidget*> drawings;
  for (const ui::Control* c : form.controls()) {
    if (dynamic_cast<const ui::PictureBox*>(c) != nullptr) drawings.push_back(c->widget());
  }
  auto isDrawing = [&](const QWidget* w) {
    return std::find(drawings.begin(), drawings.end(), w) != drawings.end();
  };
  for (const ui::Control* c : form.controls()) {
    const QWidget* w = c->widget();
    if (!w->isVisibleTo(page) || isDrawing(w)) continue;
    const QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
    EXPECT_TRUE(page->rect().contains(r)) << form.name() << "." << c->name();
    EXPECT_GT(r.width() * r.height(), 0) << form.name() << "." << c->name();
    const QFontMetrics fm = w->fontMetrics();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
      EXPECT_GE(b->height(),
                b->hasHeightForWidth() ? b->heightForWidth(b->width()) : b->sizeHint().height())
          << form.name() << "." << c->name();
    } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
      if (l->wordWrap()) {
        EXPECT_GE(l->height(), l->heightForWidth(l->width())) << form.name() << "." << c->name();
      } else {
        EXPECT_GE(l->width(), fm.horizontalAdvance(l->text())) << form.name() << "." << c->name();
      }
    }
  }
  // Every caption that wraps, the boxes' captions too, has the height of as many lines as the
  // label itself breaks it into where it stands.
  for (const QLabel* l : page->findChildren<QLabel*>()) {
    if (!l->isVisibleTo(page) || !l->wordWrap() || l->text().isEmpty()) continue;
    EXPECT_GE(l->height(), l->QLabel::heightForWidth(l->width()))
        << form.name() << ": " << l->text().toStdString();
  }
  for (const QWidget* parent : page->findChildren<QWidget*>()) {
    std::vector<const QWidget*> siblings;
    for (const QObject* o : parent->children()) {
      const auto* w = qobject_cast<const QWidget*>(o);
      if (w != nullptr && !w->isWindow() && w->isVisibleTo(page) && !isDrawing(w)) {
        siblings.push_back(w);
      }
    }
    for (std::size_t i = 0; i < siblings.size(); ++i) {
      for (std::size_t j = i + 1; j < siblings.size(); ++j) {
        EXPECT_FALSE(siblings[i]->geometry().intersects(siblings[j]->geometry()))
            << form.name() << ": " << siblings[i]->objectName().toStdString() << " / "
            << siblings[j]->objectName().toStdString();
      }
    }
  }
}

// The program with its main window at its place on a screen (4, 30 from the corner of the
// room windows may use), a window manager's title bar and borders allowed for.
struct OnScreen {
  explicit OnScreen(QScreen* screen) : main(openMain(app, screen)) {}
  static ui::Form& openMain(ui::App& app, QScreen* screen) {
    app::registerForms(app);
    app.frameAllowance = QMargins(2, 24, 2, 2);
    ui::Form& main = app.open("Form1");
    main.windowHandle()->setScreen(screen);
    main.move(screen->availableGeometry().topLeft() + QPoint(4, 30));
    QApplication::processEvents();
    return main;
  }
  core::Program P;
  ui::RecordingDialogs dialogs;
  ui::App app{P, dialogs};
  ui::Form& main;
  std::ostringstream out;
  ui::Driver driver{app, dialogs, out};
};

// Every experiment window opened alone from its launcher, with its sub-window, on a laptop
// screen, on a large one and on the laptop screen at a desktop scale of 125 %: on screen,
// clear of the launchers and the scale fields, clear of the drawing (over at most a quarter of
// it on the scaled screen, where the strip beside the main window is narrow), every control
// within reach and every caption and result whole; on the large screen nothing scrolls.
TEST(Screens, EveryWindowStandsBesideTheDrawingAtTheThreeSizes) {
  struct Size {
    const char* screen;
    QRect available;
    double mostOfDrawing;
  };
  const Size sizes[] = {{"a-laptop", {0, 0, 1366, 768}, 0},
                        {"d-wide", {1366, 800, 1920, 1080}, 0},
                        {"e-scaled", {3286, 800, 1093, 614}, 0.25}};
  for (const Size& size : sizes) {
    SCOPED_TRACE(size.screen);
    QScreen* screen = screenNamed(size.screen);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->availableGeometry(), size.available);
    for (const Launch& l : kLaunches) {
      SCOPED_TRACE(l.window);
      OnScreen program(screen);
      ui::App& app = program.app;
      ui::Form& main = program.main;
      ui::Driver& driver = program.driver;
      driver.run(std::string("click Form1.") + l.launcher);
      if (l.subAction != nullptr) driver.run(l.subAction);
      QApplication::processEvents();

      const QRect drawing = main.drawingOnScreen(), launchers = main.launchersOnScreen();
      ASSERT_FALSE(drawing.isEmpty());
      EXPECT_FALSE(drawing.intersects(launchers));
      for (const char* name : {l.window, l.sub}) {
        if (name == nullptr) continue;
        const ui::Form* f = app.find(name);
        ASSERT_NE(f, nullptr) << name;
        const QRect frame = app.outerFrame(*f);
        const double covered = static_cast<double>(areaOf(frame.intersected(drawing))) /
                               static_cast<double>(areaOf(drawing));
        std::cout << size.screen << " " << name << ": " << frame.width() << "x" << frame.height()
                  << ", " << covered * 100 << " % of the drawing\n";
        EXPECT_TRUE(size.available.contains(frame)) << name;
        EXPECT_LE(covered, size.mostOfDrawing) << name;
        EXPECT_FALSE(frame.intersects(launchers)) << name;
        expectReachableAndWhole(*f);
        if (size.available.width() >= 1920) {
          const auto* scroll = f->findChild<QScrollArea*>();
          EXPECT_TRUE(scroll == nullptr || !scroll->verticalScrollBar()->isVisible()) << name;
        }
      }
      expectTextsWhole(app, size.screen);
      for (const std::string& name : app.openNames()) app.find(name)->closeForm();
      app.freeClosed();
    }
  }
}

// A plot opened from an experiment window stands over that window, as wide, not over the
// drawing or the launchers, with its chart and choices whole: beside each other where the window
// is wide, the choices above the chart where it is narrow.
TEST(Screens, APlotOpensOverItsOwnWindowClearOfTheDrawing) {
  struct Size {
    const char* screen;
    QRect available;
    double mostOfDrawing;
  };
  const Size sizes[] = {{"a-laptop", {0, 0, 1366, 768}, 0},
                        {"e-scaled", {3286, 800, 1093, 614}, 0.25}};
  struct Plotted {
    const char* launcher;
    const char* window;
    const char* plot;
  };
  const Plotted plotted[] = {{"Command5", "Form13", "plot Form13.Text31"},
                             {"Command19", "Form12", "plot Form12.Text11 vs Form12.Text7"},
                             {"Command17", "Form9", "plot Form9.Text13"}};
  for (const Size& size : sizes) {
    SCOPED_TRACE(size.screen);
    QScreen* screen = screenNamed(size.screen);
    ASSERT_NE(screen, nullptr);
    for (const Plotted& p : plotted) {
      SCOPED_TRACE(p.window);
      OnScreen program(screen);
      ui::App& app = program.app;
      ui::Form& main = program.main;
      ui::Driver& driver = program.driver;
      driver.run(std::string("click Form1.") + p.launcher);
      QApplication::processEvents();
      driver.run(p.plot);
      QApplication::processEvents();

      const ui::Form* own = app.find(p.window);
      ASSERT_NE(own, nullptr);
      const ui::PlotWindow* plot = own->plot();
      ASSERT_NE(plot, nullptr);
      ASSERT_TRUE(plot->isVisible());
      const QRect drawing = main.drawingOnScreen();
      const QRect frame = app.outerFrame(*plot);
      const double covered = static_cast<double>(areaOf(frame.intersected(drawing))) /
                             static_cast<double>(areaOf(drawing));
      EXPECT_TRUE(size.available.contains(frame));
      EXPECT_LE(covered, size.mostOfDrawing);
      EXPECT_FALSE(frame.intersects(main.launchersOnScreen()));
      EXPECT_EQ(frame.left(), app.outerFrame(*own).left());
      EXPECT_EQ(frame.width(), app.outerFrame(*own).width());
      EXPECT_GE(plot->width(), plot->minimumSizeHint().width());
      EXPECT_GE(plot->height(), plot->minimumSizeHint().height());
    }
  }
}

// The potentials window, the most crowded one, leaves the whole drawing area in view.
TEST_F(ScreenTest, OnALaptopScreenThePotentialsWindowStandsBesideTheDrawingArea) {
  run("open Form12");
  const ui::Form* f = app.find("Form12");
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(screenNamed("a-laptop")->availableGeometry().contains(f->frameGeometry()));
  EXPECT_FALSE(f->frameGeometry().intersects(drawingArea(app)));
}

TEST_F(ScreenTest, OnAScreenTooSmallForAWindowItStaysOnTheScreenAndFolds) {
  // A 1920 x 1080 screen at scale 2 leaves 960 x 540 to the windows.
  QScreen* small = screenNamed("c-small");
  ASSERT_NE(small, nullptr);
  ui::Form& main = *app.find("Form1");
  main.windowHandle()->setScreen(small);
  main.move(small->geometry().topLeft() + QPoint(4, 30));
  QApplication::processEvents();
  ASSERT_EQ(main.screen(), small);
  EXPECT_TRUE(small->availableGeometry().contains(main.frameGeometry()));

  for (const char* name : {"Form13", "Form11"}) {
    SCOPED_TRACE(name);
    run(std::string("open ") + name);
    ui::Form& f = *app.find(name);
    EXPECT_TRUE(small->availableGeometry().contains(f.frameGeometry()));
    // The controls fold into the width the screen leaves; what does not fit below scrolls.
    QWidget* page = f.area();
    EXPECT_GE(page->height(), page->layout()->totalHeightForWidth(page->width()));
    auto* scroll = f.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
  }
}

TEST_F(ScreenTest, GeometryTellsWhereAWindowAndAControlStandOnTheScreen) {
  run("geometry Form1");
  run("geometry Form1.Picture1");
  const QRect f = app.find("Form1")->frameGeometry(), p = drawingArea(app);
  auto line = [](const char* what, const QRect& r) {
    return std::string(what) + " geometry " + std::to_string(r.x()) + " " + std::to_string(r.y()) +
           " " + std::to_string(r.width()) + " " + std::to_string(r.height()) + "\n";
  };
  EXPECT_EQ(out.str(), line("Form1", f) + line("Form1.Picture1", p));
  EXPECT_EQ(f.topLeft(), QPoint(4, 30));  // the documented place, 60 and 450 twips
  EXPECT_EQ(p.size(), QSize(787, 363));
  for (const char* bad :
       {"geometry Form8", "geometry Form1 x", "geometry Form1.Text99", "geometry"}) {
    EXPECT_THROW(driver.run(bad), ui::ScriptError) << bad;
  }
}

// Whether a caption is drawn whole: a button's text within its frame, a label's text within
// the label and clear of the control after it.
void expectCaptionsWhole(const ui::Form& form) {
  QWidget* page = const_cast<ui::Form&>(form).area();
  std::vector<QWidget*> children;
  for (QObject* o : page->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w != nullptr && !w->isWindow()) children.push_back(w);
  }
  for (QWidget* w : children) {
    EXPECT_TRUE(page->rect().contains(w->geometry())) << w->objectName().toStdString();
    const QFontMetrics fm = w->fontMetrics();
    int textRight = w->geometry().right();
    if (auto* b = qobject_cast<QPushButton*>(w)) {
      QStyleOptionButton opt;
      opt.initFrom(b);
      opt.text = b->text();
      const QRect inside = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
      EXPECT_GE(inside.width(), fm.horizontalAdvance(b->text())) << b->text().toStdString();
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
      const int needed = fm.horizontalAdvance(l->text());
      EXPECT_GE(l->width(), needed) << l->text().toStdString();
      textRight = l->x() + needed;
    }
    for (QWidget* v : children) {
      if (v == w) continue;
      EXPECT_FALSE(w->geometry().intersects(v->geometry()))
          << w->objectName().toStdString() << " / " << v->objectName().toStdString();
      // Something to the right in the same row starts a few pixels after the caption ends.
      const bool sameRow = v->y() < w->geometry().bottom() && w->y() < v->geometry().bottom();
      if (sameRow && v->x() > w->x()) {
        EXPECT_GE(v->x(), textRight + 3)
            << w->objectName().toStdString() << " touches " << v->objectName().toStdString();
      }
    }
  }
}

TEST_F(ScreenTest, TheMainWindowsCaptionsAreWholeAtTheDesktopsFontSizes) {
  expectCaptionsWhole(*app.find("Form1"));
  EXPECT_EQ(app.find("Form1")->find("Picture1")->widget()->geometry(), QRect(0, 0, 787, 363));

  // A desktop with a larger font: the same rows, grown to hold it.
  underDesktopFont(17, false, [&](ui::App& a2, ui::Driver&) {
    const ui::Form& main = *a2.find("Form1");
    expectCaptionsWhole(main);
    EXPECT_GT(main.width(), app.find("Form1")->width());
    EXPECT_GT(main.height(), app.find("Form1")->height());
  });
}

TEST_F(ScreenTest, OnADenseScreenTheDrawingIsSharpAndTheSavedPictureUnchanged) {
  ui::Form& main = *app.find("Form1");
  QScreen* dense = screenNamed("b-dense");
  ASSERT_NE(dense, nullptr);
  main.windowHandle()->setScreen(dense);
  main.move(dense->geometry().topLeft() + QPoint(20, 40));
  QApplication::processEvents();
  ASSERT_EQ(main.devicePixelRatioF(), 2);

  auto draw = [](ui::Canvas& c) {
    c.clear();
    c.setScale(-9, 9, 32.4, -9);
    c.line(-8, -8, 30, 7, ui::RGB(250, 0, 0));
    c.circle(10, 0, 2, ui::RGB(0, 0, 250));
    c.text(1, 8, "Vornel 123");
  };
  draw(app.picture());
  QApplication::processEvents();

  const QImage shown = main.find("Picture1")->widget()->grab().toImage();
  ASSERT_EQ(shown.size(), QSize(1574, 726));
  const QImage enlarged = app.picture().image().scaled(1574, 726).convertToFormat(shown.format());
  EXPECT_NE(shown, enlarged);  // not the ratio-1 picture blown up
  EXPECT_EQ(shown, app.picture().displayImage().convertToFormat(shown.format()));

  // What is saved is the picture of ratio 1, pixel for pixel.
  ui::Canvas plain(787, 363, ui::kWhite);
  draw(plain);
  const QString file = QDir::temp().filePath("vornel_dense_canvas.png");
  run("save-canvas " + file.toStdString());
  EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32), plain.image());
  QFile::remove(file);

  // A window saved from the dense screen has its device pixels.
  const QString shot = QDir::temp().filePath("vornel_dense_window.png");
  run("save-window Form1 " + shot.toStdString());
  EXPECT_EQ(QImage(shot).size(), main.size() * 2);
  QFile::remove(shot);
}

// Whether a text box shows its whole text: the text and the cursor after it fit the room its
// frame, its text margins and the two pixels the toolkit keeps on either side leave.
bool showsWhole(const QLineEdit* e) {
  QStyleOptionFrame opt;
  opt.initFrom(e);
  opt.rect = e->rect();
  opt.lineWidth =
      e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
  const QRect inside = e->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &opt, e)
                           .marginsRemoved(e->textMargins());
  return e->fontMetrics().horizontalAdvance(e->text()) + 1 <= inside.width() - 4;
}

// Every text box of every open window shows its whole text, and every result box could show
// any number whole.
void expectTextsWhole(const ui::App& app, const std::string& when) {
  for (const std::string& name : app.openNames()) {
    for (const ui::Control* c : app.find(name)->controls()) {
      const auto* box = dynamic_cast<const ui::TextBox*>(c);
      if (box == nullptr) continue;
      auto* edit = static_cast<QLineEdit*>(box->widget());
      EXPECT_TRUE(showsWhole(edit)) << when << ": " << name << "." << c->name() << " shows "
                                    << edit->width() << " px of \"" << box->text() << "\"";
      if (dynamic_cast<const ui::ResultBox*>(c) != nullptr) {
        const QString text = edit->text();
        edit->setText(QString::fromLatin1(ui::kWidestNumber));
        EXPECT_TRUE(showsWhole(edit)) << when << ": " << name << "." << c->name();
        edit->setText(text);
      }
    }
  }
}

// Each window's main action with inputs that make long results: negative numbers, three-digit
// integer parts, the scales one window writes into the main window, the long reference tests.
const std::vector<std::vector<std::string>> kMainActions = {
    {"open Form8", "click Form8.Command13"},
    {"open Form8", "set Form8.Text1 -350,5", "set Form8.Text3 -120", "set Form8.Text10 -7,5",
     "set Form8.Text2 -100", "set Form8.Text4 -250", "set Form8.Text17 -13", "select Form8.Option6",
     "click Form8.Command13"},
    {"open Form10", "click Form10.Command13", "click Form10.Command1"},
    {"open Form10", "set Form10.Text1 -150", "set Form10.Text2 -320", "set Form10.Text9 -15",
     "click Form10.Command13", "select Form10.Option9", "click Form10.Command1"},
    {"open Form11", "click Form11.Command1"},
    {"open Form5", "stop-after 5", "click Form5.Command1"},
    {"open Form6", "stop-after 5", "click Form6.Command1"},
    {"open Form13", "stop-after 5", "click Form13.Command1"},
    {"open Form9", "stop-after 300", "click Form9.Command9"},
    {"open Form12", "check Form12.Check12 on", "click Form12.Command7", "stop-after 3",
     "click Form12.Command1"},
    {"open Form12", "check Form12.Check33 on", "select Form12.Option4", "stop-after 3",
     "click Form12.Command1"},
    {"open Form12", "set Form12.Text10 100000", "select Form12.Option13", "stop-after 1",
     "click Form12.Command10"},
};

bool hasRussian(const QString& s) {
  return std::any_of(s.begin(), s.end(),
                     [](QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; });
}

// Every text a window shows, with where it is shown: its title, captions, hints, the texts in
// its boxes and its menus. The language menu names the languages in themselves, and a help
// page quotes the Russian captions it explains.
std::vector<std::pair<std::string, QString>> shownTexts(const ui::Form& form) {
  std::vector<std::pair<std::string, QString>> texts = {{"title", form.windowTitle()}};
  for (const QWidget* w : form.findChildren<QWidget*>()) {
    const std::string where = w->objectName().toStdString();
    if (qobject_cast<const QTextBrowser*>(w) != nullptr) continue;
    texts.emplace_back(where + " hint", w->toolTip());
    if (const auto* l = qobject_cast<const QLabel*>(w)) texts.emplace_back(where, l->text());
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
      texts.emplace_back(where, b->text());
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) texts.emplace_back(where, g->title());
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) texts.emplace_back(where, e->text());
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(w)) {
      texts.emplace_back(where, e->toPlainText());
    }
    if (const auto* m = qobject_cast<const QMenu*>(w)) {
      if (m->objectName() == QLatin1String("languageMenu")) continue;
      texts.emplace_back("menu", m->title());
      for (const QAction* a : m->actions()) {
        if (a->menu() == nullptr || a->menu()->objectName() != QLatin1String("languageMenu")) {
          texts.emplace_back("menu item", a->text());
        }
      }
    }
  }
  return texts;
}

void runLine(ui::Driver& driver, const std::string& line) {
  try {
    driver.run(line);
  } catch (const ui::ScriptError& e) {
    ADD_FAILURE() << line << ": " << e.what();
  }
  QApplication::processEvents();
}

// Opens the window as the user does: from its launcher, a sub-window from its window.
const ui::Form* openAsTheUserDoes(ui::App& app, ui::Driver& driver, const std::string& name) {
  const auto launch = std::find_if(std::begin(kLaunches), std::end(kLaunches), [&](auto& l) {
    return name == l.window || (l.sub != nullptr && name == l.sub);
  });
  if (launch != std::end(kLaunches)) {
    runLine(driver, std::string("click Form1.") + launch->launcher);
    if (launch->sub != nullptr && name == launch->sub) runLine(driver, launch->subAction);
  } else if (name != "Form1") {
    runLine(driver, "open " + name);
  }
  return app.find(name);
}

void expectWhole(const ui::Form& f) {
  if (f.name() == "Form1") {
    expectCaptionsWhole(f);
  } else {
    expectReachableAndWhole(f);
  }
}

void expectEnglishAndWhole(const ui::Form& f) {
  expectWhole(f);
  for (const auto& [where, text] : shownTexts(f)) {
    EXPECT_FALSE(hasRussian(text)) << where << ": " << text.toStdString();
  }
}

// An experiment window (or its sub-window) leaves the launchers and, on the laptop screen, the
// drawing free.
void expectBesideTheDrawing(const ui::App& app, const ui::Form& main, const ui::Form& f) {
  const std::string name = f.name();
  const bool experiment = std::any_of(std::begin(kLaunches), std::end(kLaunches), [&](auto& l) {
    return name == l.window || (l.sub != nullptr && name == l.sub);
  });
  if (!experiment || name == "Form2") return;
  EXPECT_FALSE(app.outerFrame(f).intersects(main.launchersOnScreen())) << name;
  EXPECT_FALSE(app.outerFrame(f).intersects(main.drawingOnScreen())) << name;
}

QStringList translatedWindows() {
  return QStringLiteral(VORNEL_ENGLISH_WINDOWS).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// The windows translated so far (VORNEL_ENGLISH_WINDOWS in translations/CMakeLists.txt), opened
// in English on the laptop screen as their launchers open them and then at work: every caption
// whole and no Russian letter in what they show, in their message boxes or on the drawing.
TEST(Screens, TranslatedWindowsShowOnlyEnglishAndWholeCaptions) {
  const QStringList windows = translatedWindows();
  ASSERT_TRUE(app::setInterfaceLanguage(QStringLiteral("en")));
  struct BackToRussian {
    ~BackToRussian() { app::setInterfaceLanguage(QStringLiteral("ru")); }
  } back;
  QScreen* screen = screenNamed("a-laptop");
  ASSERT_NE(screen, nullptr);
  for (const QString& window : windows) {
    const std::string name = window.toStdString();
    SCOPED_TRACE(name);
    core::Program P;
    ui::RecordingDialogs dialogs;
    ui::App app{P, dialogs};
    app::registerForms(app);
    app.frameAllowance = QMargins(2, 24, 2, 2);
    app.picture().keepTexts(true);
    ui::Form& main = app.open("Form1");
    main.windowHandle()->setScreen(screen);
    main.move(QPoint(4, 30));
    QApplication::processEvents();
    std::ostringstream out;
    ui::Driver driver{app, dialogs, out};
    auto run = [&](const std::string& line) { runLine(driver, line); };
    const ui::Form* f = openAsTheUserDoes(app, driver, name);
    ASSERT_NE(f, nullptr);
    expectEnglishAndWhole(*f);
    expectBesideTheDrawing(app, main, *f);
    // At work: its main actions, as in the test of the results above.
    for (const std::vector<std::string>& lines : kMainActions) {
      if (lines.front() != "open " + name) continue;
      for (const std::string& line : lines) run(line);
    }
    expectTextsWhole(app, "English");
    for (const core::Message& m : dialogs.messages()) {
      EXPECT_FALSE(hasRussian(QString::fromStdString(m.text + m.title))) << m.text;
    }
    out.str({});
    run("texts");
    EXPECT_FALSE(hasRussian(QString::fromStdString(out.str()))) << out.str();
  }
}

// A language chosen while the windows are open: each translated window, opened in Russian,
// shows English at once, every caption whole, and then Russian again as it was.
TEST(Screens, TranslatedWindowsFollowALanguageChosenWhileTheyAreOpen) {
  struct BackToRussian {
    ~BackToRussian() { app::setInterfaceLanguage(QStringLiteral("ru")); }
  } back;
  auto choose = [](const char* language) {
    ASSERT_TRUE(app::setInterfaceLanguage(QLatin1String(language)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QApplication::processEvents();
  };
  QScreen* screen = screenNamed("a-laptop");
  ASSERT_NE(screen, nullptr);
  for (const QString& window : translatedWindows()) {
    const std::string name = window.toStdString();
    SCOPED_TRACE(name);
    choose("ru");
    core::Program P;
    ui::RecordingDialogs dialogs;
    ui::App app{P, dialogs};
    app::registerForms(app);
    app.frameAllowance = QMargins(2, 24, 2, 2);
    ui::Form& main = app.open("Form1");
    main.windowHandle()->setScreen(screen);
    main.move(QPoint(4, 30));
    QApplication::processEvents();
    std::ostringstream out;
    ui::Driver driver{app, dialogs, out};
    const ui::Form* f = openAsTheUserDoes(app, driver, name);
    ASSERT_NE(f, nullptr);
    const QString russianTitle = f->windowTitle();

    choose("en");
    expectEnglishAndWhole(*f);
    expectEnglishAndWhole(main);
    // The main window's rows grow in English; the window beside it still leaves them and the
    // drawing free.
    expectBesideTheDrawing(app, main, *f);
    choose("ru");
    expectWhole(*f);
    EXPECT_EQ(f->windowTitle(), russianTitle);
  }
}

TEST_F(ScreenTest, ResultsAndTheValuesWindowsWriteAreNeverCut) {
  auto runAll = [](ui::App& a, ui::Driver& d, const std::string& font) {
    for (const std::vector<std::string>& lines : kMainActions) {
      for (const std::string& line : lines) {
        try {
          d.run(line);
        } catch (const ui::ScriptError& e) {
          ADD_FAILURE() << line << ": " << e.what();
        }
        QApplication::processEvents();
      }
      expectTextsWhole(a, font + lines.back());
      for (const std::string& name : a.openNames()) {
        if (name != "Form1") a.find(name)->closeForm();
      }
      a.freeClosed();
    }
  };
  runAll(app, driver, "");

  underDesktopFont(17, true, [&](ui::App& a2, ui::Driver& d2) { runAll(a2, d2, "17 px: "); });
  EXPECT_EQ(dialogs.messages().size(), 0u);
}

// Results look apart from inputs and are still there to select and copy; where a window's
// inputs and results name the same quantities, they stand in blocks of their own.
TEST_F(ScreenTest, ResultsLookApartFromInputsAndStandApartFromThem) {
  for (const char* name :
       {"Form5", "Form6", "Form8", "Form9", "Form10", "Form11", "Form12", "Form13"}) {
    SCOPED_TRACE(name);
    ui::Form& f = app.open(name);
    QColor input, result;
    for (const ui::Control* c : f.controls()) {
      const auto* box = dynamic_cast<const ui::TextBox*>(c);
      if (box == nullptr) continue;
      const auto* edit = static_cast<const QLineEdit*>(box->widget());
      const QColor base = edit->palette().color(QPalette::Base);
      if (dynamic_cast<const ui::ResultBox*>(c) == nullptr) {
        EXPECT_TRUE(!input.isValid() || input == base) << c->name();
        input = base;
        continue;
      }
      EXPECT_TRUE(!result.isValid() || result == base) << c->name();
      result = base;
      EXPECT_TRUE(edit->isEnabled() && edit->focusPolicy() != Qt::NoFocus) << c->name();
      EXPECT_EQ(edit->echoMode(), QLineEdit::Normal) << c->name();
    }
    EXPECT_NE(input, result);
    f.closeForm();
    app.freeClosed();
  }

  auto spanned = [&](const ui::Form& f, std::initializer_list<const char*> names) {
    QRect r;
    for (const char* n : names) {
      const QWidget* w = f.find(n)->widget();
      r |= QRect(w->mapTo(&f, QPoint(0, 0)), w->size());
    }
    return r;
  };
  run("open Form8");
  const ui::Form& f8 = *app.find("Form8");
  EXPECT_FALSE(
      spanned(f8, {"Text1", "Text3", "Text10", "Text18", "Text2", "Text4", "Text17", "Text20"})
          .intersects(spanned(f8, {"Text27", "Text39", "Text35", "Text37", "Text28", "Text40",
                                   "Text36", "Text38"})));
  run("open Form6");
  const ui::Form& f6 = *app.find("Form6");
  EXPECT_FALSE(spanned(f6, {"Text1", "Text4", "Text2", "Text5"})
                   .intersects(spanned(
                       f6, {"Text3", "Text6", "Text19", "Text12", "Text7", "Text13", "Text14",
                            "Text15", "Text11", "Text8", "Text16", "Text17", "Text21"})));
}

// The real message boxes, answered as soon as they show.
class MessageBoxTest : public ::testing::Test {
 protected:
  MessageBoxTest() {
    app::registerForms(app);
    app.open("Form1");
    app.open("Form8");
    QApplication::processEvents();
  }

  // Runs `fn`, and handles the message box it shows with `answer`; returns what the box was.
  struct Seen {
    QWidget* parent = nullptr;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::string text;
  };
  Seen whileShown(const std::function<void()>& fn,
                  const std::function<void(QMessageBox*)>& answer) {
    Seen seen;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      seen = {box->parentWidget(), box->icon(), box->text().toStdString()};
      answer(box);
    });
    fn();
    return seen;
  }

  core::Program P;
  ui::QtDialogs dialogs;
  ui::App app{P, dialogs};
};

TEST_F(MessageBoxTest, BoxesOpenOverTheirWindowWithTheIconOfTheirKind) {
  auto* f8 = app.find<retard::Form8>("Form8");
  ASSERT_NE(f8, nullptr);
  auto ok = [](QMessageBox* b) { b->accept(); };

  f8->Text1.setText("x");
  Seen s = whileShown([&] { f8->Command13.click(); }, ok);
  EXPECT_EQ(s.parent, f8);
  EXPECT_EQ(s.icon, QMessageBox::Critical);
  EXPECT_EQ(s.text, "Введите правильно данные");

  s = whileShown(
      [&] {
        f8->handle([&] { dialogs.message({"Совет", "Vornel1", core::MessageKind::Warning}); });
      },
      ok);
  EXPECT_EQ(s.parent, f8);
  EXPECT_EQ(s.icon, QMessageBox::Warning);

  // A question: Escape answers No.
  bool answer = true;
  auto escape = [](QMessageBox* b) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(b, &key);
  };
  s = whileShown([&] { f8->handle([&] { answer = dialogs.ask("Продолжить?", "Vornel1"); }); },
                 escape);
  EXPECT_EQ(s.parent, f8);
  EXPECT_EQ(s.icon, QMessageBox::Question);
  EXPECT_FALSE(answer);
}

}  // namespace

int main(int argc, char** argv) {
  // Screens are listed by name: the laptop screen comes first and is the primary one.
  const QString config = QDir::temp().filePath(
      QStringLiteral("vornel_screens_%1.json").arg(QCoreApplication::applicationPid()));
  {
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(R"({"screens": [
      {"name": "a-laptop", "x": 0, "y": 0, "width": 1366, "height": 768, "dpr": 1},
      {"name": "b-dense", "x": 1366, "y": 0, "width": 1280, "height": 800, "dpr": 2},
      {"name": "c-small", "x": 2646, "y": 0, "width": 960, "height": 540, "dpr": 1},
      {"name": "d-wide", "x": 1366, "y": 800, "width": 1920, "height": 1080, "dpr": 1},
      {"name": "e-scaled", "x": 3286, "y": 800, "width": 1093, "height": 614, "dpr": 1}]})");
  }
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
  app::quietPlatformNotes();
  QApplication qt(argc, argv);
  QFile::remove(config);
  app::applyLook(qt);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
