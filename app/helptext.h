#pragma once

#include <string>

namespace app {

// The help text of the About window, with CR LF line breaks.
std::string helpText();

}  // namespace app
