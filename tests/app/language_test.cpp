// The toolkit's own dialogs speak the language of the interface.

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>
#include <functional>

#include "app/form1.h"
#include "app/session.h"
#include "support/window_test.h"
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/plot_window.h"
#include "ui/setup.h"

namespace {

// Reads the dialog that the program opens next while it waits for the user, then closes it as
// Escape would.
void whileShown(const std::function<void(QDialog&)>& read) {
  QTimer::singleShot(0, [read] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    read(*dialog);
    dialog->reject();
  });
}

QString buttonText(QDialog& d, QDialogButtonBox::StandardButton which) {
  const auto* box = d.findChild<QDialogButtonBox*>();
  const QPushButton* b = box != nullptr ? box->button(which) : nullptr;
  return b != nullptr ? b->text() : QString();
}

QString labelText(QDialog& d, const char* name) {
  const auto* label = d.findChild<QLabel*>(QString::fromLatin1(name));
  return label != nullptr ? label->text() : QString();
}

class LanguageTest : public ::testing::Test {
 protected:
  // The other tests see the toolkit's own English.
  ~LanguageTest() override { app::useLanguage(QStringLiteral("en")); }
  ui::QtDialogs dialogs;
};

TEST_F(LanguageTest, MessageBoxesAndFileDialogsSpeakRussianAndFollowALanguageChosenLater) {
  ASSERT_TRUE(app::useLanguage(QStringLiteral("ru")));

  whileShown([](QDialog& d) {
    EXPECT_EQ(buttonText(d, QDialogButtonBox::Yes), QStringLiteral("&Да"));
    EXPECT_EQ(buttonText(d, QDialogButtonBox::No), QStringLiteral("&Нет"));
  });
  EXPECT_FALSE(dialogs.ask("Продолжить?", "Vornel"));

  whileShown([](QDialog& d) {
    EXPECT_EQ(buttonText(d, QDialogButtonBox::Save), QStringLiteral("&Сохранить"));
    EXPECT_EQ(buttonText(d, QDialogButtonBox::Cancel), QStringLiteral("Отмена"));
    EXPECT_EQ(labelText(d, "lookInLabel"), QStringLiteral("Перейти к:"));
    EXPECT_EQ(labelText(d, "fileNameLabel"), QStringLiteral("&Имя файла:"));
  });
  EXPECT_EQ(dialogs.chooseFile({ui::FileRequest::Use::Save, "Сохранить рисунок как",
                                "Рисунок PNG (*.png)", "Vornel1.png", "png"}),
            "");

  // The language is chosen again: the Russian texts go, English is the toolkit's own.
  app::useLanguage(QStringLiteral("en"));
  whileShown([](QDialog& d) {
    EXPECT_EQ(buttonText(d, QDialogButtonBox::Open), QStringLiteral("&Open"));
    EXPECT_EQ(labelText(d, "lookInLabel"), QStringLiteral("Look in:"));
  });
  dialogs.chooseFile(
      {ui::FileRequest::Use::Open, "Загрузить исходные данные", "Исходные данные (*.txt)", "", ""});
}

// The program's own texts follow the language chosen in the main window's menu at once, in every
// window open, and the choice is remembered; Russian comes back exactly as written.
class LanguageMenuTest : public testsupport::WindowTest {
 protected:
  LanguageMenuTest() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  }
  ~LanguageMenuTest() override { app::setInterfaceLanguage(QStringLiteral("ru")); }

  void choose(const char* language) {
    auto* menu = app.find("Form1")->menuBar()->findChild<QMenu*>(QStringLiteral("languageMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("Язык / Language"));
    QAction* item = menu->findChild<QAction*>(QStringLiteral("language_") + language);
    if (item == nullptr) {
      for (QAction* a : menu->actions()) {
        if (a->objectName() == QStringLiteral("language_") + language) item = a;
      }
    }
    ASSERT_NE(item, nullptr) << language;
    item->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }

  QTemporaryDir settings;
};

TEST_F(LanguageMenuTest, SwitchesOpenWindowsAtOnceAndRemembersTheChoice) {
  ASSERT_TRUE(app::interfaceLanguages().contains(QStringLiteral("en")));
  run({"open Form8", "select Form8.Option6"});
  const std::string title = "Vornel1     form8    Функции запаздывания сигнала или потенциала";
  ASSERT_EQ(text("Form8"), title);
  const std::string setup = ui::setupScript(*app.find("Form8"));

  choose("en");
  EXPECT_EQ(app::interfaceLanguage(), QStringLiteral("en"));
  EXPECT_EQ(app::startingLanguage(), QStringLiteral("en"));
  EXPECT_EQ(text("Form8"), "Vornel1     form8    Retardation functions of a signal or potential");
  EXPECT_EQ(text("Form8.Command16"), "Close window");
  EXPECT_EQ(text("Form8.Frame1"), "use the function");
  EXPECT_EQ(app.find("Form8")->find("Text1")->toolTip(), "X1 — x coordinate of body 1, m");
  // The state of the window is data: it stays as it was.
  EXPECT_EQ(text("Form8.Option6"), "on");
  run({"set Form8.Text1 x", "click Form8.Command13"});
  EXPECT_EQ(takeMessages(), messages({{"Enter the data correctly", "Vornel1"}}));
  // A set-up is data: saved in English it is what it is in Russian, title and all.
  run({"set Form8.Text1 200"});
  EXPECT_EQ(ui::setupScript(*app.find("Form8")), setup);

  choose("ru");
  EXPECT_EQ(app::startingLanguage(), QStringLiteral("ru"));
  EXPECT_EQ(text("Form8"), title);
  EXPECT_EQ(text("Form8.Command16"), "Закрыть форму");
  EXPECT_EQ(app.find("Form8")->find("Text1")->toolTip(), "X1 — координата x тела 1, м");
  run({"set Form8.Text1 x", "click Form8.Command13"});
  EXPECT_EQ(takeMessages(), messages({{"Введите правильно данные", "Vornel1"}}));
}

// The plot window follows too: its title, its controls and the names of the quantities.
TEST_F(LanguageMenuTest, APlotOpenFollowsTheLanguage) {
  run({"open Form5", "plot Form5.Text12"});
  const ui::PlotWindow* plot = app.find("Form5")->plot();
  ASSERT_NE(plot, nullptr);
  auto autoscale = [plot] { return plot->findChild<QCheckBox*>()->text().toStdString(); };
  EXPECT_EQ(plot->windowTitle().toStdString(), "Vornel1    График окна Form5");
  EXPECT_EQ(autoscale(), "Автомасштаб");
  EXPECT_EQ(plot->horizontalAxis()->titleText().toStdString(), "T, с");

  choose("en");
  EXPECT_EQ(plot->windowTitle().toStdString(), "Vornel1    Plot of window Form5");
  EXPECT_EQ(autoscale(), "Autoscale");
  EXPECT_EQ(plot->horizontalAxis()->titleText().toStdString(), "T, s");

  choose("ru");
  EXPECT_EQ(plot->windowTitle().toStdString(), "Vornel1    График окна Form5");
  EXPECT_EQ(autoscale(), "Автомасштаб");
  EXPECT_EQ(plot->horizontalAxis()->titleText().toStdString(), "T, с");
}

}  // namespace
