#pragma once

#include "ui/app.h"

namespace app {

// Makes every window of the program known to the application under its name.
void registerForms(ui::App& app);

}  // namespace app
