#include "ui/save_file.h"

#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <filesystem>

namespace ui {

bool saveWhole(const std::string& path, const std::function<bool(QIODevice&)>& write) {
  // A pipe or a device is no file to replace: a file put in its place would cut off whatever
  // uses it.
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return false;
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) return false;
  // The last bytes wait in the device's buffer: a failure to write them (the disk full) shows
  // only in the flush, and the commit would put the cut file in place.
  if (!write(file) || !file.flush()) {
    file.cancelWriting();
    file.commit();
    return false;
  }
  return file.commit();
}

bool saveWhole(const std::string& path, const std::string& bytes) {
  return saveWhole(path, [&bytes](QIODevice& d) {
    return d.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
  });
}

bool saveImage(const QImage& image, const std::string& path, const char* format) {
  const QByteArray kind = format != nullptr
                              ? QByteArray(format)
                              : QFileInfo(QString::fromStdString(path)).suffix().toLatin1();
  if (kind.isEmpty()) return false;
  return saveWhole(path, [&](QIODevice& d) { return image.save(&d, kind.constData()); });
}

}  // namespace ui
