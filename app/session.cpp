#include "app/session.h"

#include <QFont>
#include <QString>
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
