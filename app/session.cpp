#include "app/session.h"

#include <QCoreApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QString>
#include <QTranslator>
#include <cstdio>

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
