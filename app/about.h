#pragma once

#include <string>

namespace app {

// What the about box of the main window says: the program and its version, what it is for, and
// its licence.
std::string aboutTitle();
std::string aboutText();

}  // namespace app
