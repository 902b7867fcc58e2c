#pragma once

#include <functional>
#include <string>

class QIODevice;
class QImage;

namespace ui {

// Writes a file whole or not at all: what `write` puts into the device goes to a temporary file
// beside the file, which takes the file's place only once all of it is written. A failure (a full
// disk, a folder that cannot be written to) leaves the old file as it was, or no file. A path
// that names something other than a file (a folder, a pipe, a device) is not written to. False
// when the file was not written, or `write` said so.
bool saveWhole(const std::string& path, const std::function<bool(QIODevice&)>& write);
bool saveWhole(const std::string& path, const std::string& bytes);

// The image as a picture file, whole or not at all, of the kind `format` names ("BMP"), or
// without one of the kind of the file's ending.
bool saveImage(const QImage& image, const std::string& path, const char* format = nullptr);

}  // namespace ui
