/*
 * Keeps one translator pointer for the whole process; both translate overloads go through it,
 * returning the source unchanged while none is set.
 */
#include "core/tr.h"

namespace core {

namespace {
Translator translator = nullptr;
}  // namespace

void setTranslator(Translator t) {
  translator = t;
}

std::string translate(const char* context, const char* source) {
  return translator ? translator(context, source) : std::string(source);
}

std::string translate(const char* context, const std::string& source) {
  return translate(context, source.c_str());
}

}  // namespace core
