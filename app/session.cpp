#include "app/session.h"

#include <QFont>
#include <QString>
#include <cstdio>

namespace app {

void applyLook(QApplication& qt) {
  QFont font(QStringLiteral("DejaVu Sans Condensed"));
  font.setPixelSize(11);
  qt.setFont(font);
  qt.setQuitOnLastWindowClosed(false);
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
