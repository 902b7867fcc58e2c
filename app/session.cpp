#include "app/session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <QTranslator>
#include <cstdio>
#include <vector>

#include "core/failure.h"
#include "core/tr.h"

namespace app {

void applyLook(QApplication& qt) {
  // A narrow face keeps the crowded windows within a laptop screen; its size is the one the
  // desktop gives its own font, so the interface reads as large as the user made everything
  // else.
  const QFont desktop = qt.font();
  QFont font(QStringLiteral("DejaVu Sans Condensed"));
  if (desktop.pixelSize() > 0) {
    font.setPixelSize(desktop.pixelSize());
  } else {
    font.setPointSizeF(desktop.pointSizeF());
  }
  qt.setFont(font);
  qt.setQuitOnLastWindowClosed(false);
}

bool useLanguage(const QString& language) {
  static QPointer<QTranslator> toolkit;
  if (toolkit != nullptr) {
    QCoreApplication::removeTranslator(toolkit);
    delete toolkit;
  }
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  toolkit = translator;
  return true;
}

namespace {

// The translations of the program's texts, one file per part of the program (app_en.qm,
// forces_en.qm …), built into the program under this folder.
const char* const kTranslations = ":/i18n";

QString current = QStringLiteral("ru");

QStringList translationFiles(const QString& language) {
  return QDir(QString::fromLatin1(kTranslations))
      .entryList({QStringLiteral("*_") + language + QStringLiteral(".qm")}, QDir::Files,
                 QDir::Name);
}

// The models compose the texts they show with core::translate, which asks the toolkit.
std::string fromToolkit(const char* context, const char* source) {
  core::FpFlagsKeeper keep;
  return QCoreApplication::translate(context, source).toStdString();
}

QSettings settings() {
  return QSettings(QStringLiteral("vornel"), QStringLiteral("vornel1"));
}

const char* const kLanguageKey = "interface/language";

}  // namespace

QStringList interfaceLanguages() {
  QStringList languages{QStringLiteral("ru")};
  for (const QString& file : QDir(QString::fromLatin1(kTranslations)).entryList({"*_*.qm"})) {
    const QString language = file.section('_', -1).section('.', 0, 0);
    if (!languages.contains(language)) languages << language;
  }
  return languages;
}

bool setInterfaceLanguage(const QString& language) {
  if (!interfaceLanguages().contains(language)) return false;
  static std::vector<QPointer<QTranslator>> installed;
  for (const QPointer<QTranslator>& t : installed) {
    if (t != nullptr) {
      QCoreApplication::removeTranslator(t);
      delete t;
    }
  }
  installed.clear();
  // Russian texts are shown as they are written: not even a look-up stands between them and
  // the screen.
  core::setTranslator(language == QLatin1String("ru") ? nullptr : &fromToolkit);
  for (const QString& file : translationFiles(language)) {
    auto* t = new QTranslator(QCoreApplication::instance());
    if (t->load(file, QString::fromLatin1(kTranslations))) {
      QCoreApplication::installTranslator(t);
      installed.emplace_back(t);
    } else {
      delete t;
    }
  }
  useLanguage(language);
  current = language;
  return true;
}

QString interfaceLanguage() {
  return current;
}

QString startingLanguage() {
  const QStringList spoken = interfaceLanguages();
  const QString chosen = settings().value(QLatin1String(kLanguageKey)).toString();
  if (spoken.contains(chosen)) return chosen;
  for (const QString& tag : QLocale::system().uiLanguages()) {
    const QString language = tag.section('-', 0, 0).section('_', 0, 0).toLower();
    if (spoken.contains(language)) return language;
  }
  return QStringLiteral("ru");
}

void chooseLanguage(const QString& language) {
  if (!setInterfaceLanguage(language)) return;
  settings().setValue(QLatin1String(kLanguageKey), language);
}

void quietPlatformNotes() {
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
    if (text.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR")) ||
        text.startsWith(QStringLiteral("This plugin does not support"))) {
      return;
    }
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  });
}

}  // namespace app
