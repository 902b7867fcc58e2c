#pragma once

#include <string>

// Texts a user reads are written in Russian, the program's own language, and shown through the
// translation of the language chosen. Plain models have no toolkit: they call core::translate,
// which the application points at its translator.

// Marks a text for translation where it is written down (a caption given to a control, a message
// kept in a constant), leaving it as it is; what shows it passes it through core::translate with
// the same context. lupdate reads it as QT_TRANSLATE_NOOP.
#define VTR_NOOP(context, text) text

namespace core {

// Returns the translation of `source` (UTF-8) in `context`, or `source` itself where there is none.
using Translator = std::string (*)(const char* context, const char* source);

// Sets the translator; nullptr leaves every text in Russian.
void setTranslator(Translator t);

std::string translate(const char* context, const char* source);
std::string translate(const char* context, const std::string& source);

}  // namespace core
