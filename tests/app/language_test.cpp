// The toolkit's own dialogs speak the language of the interface.

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "app/session.h"
#include "ui/dialogs.h"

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

}  // namespace
