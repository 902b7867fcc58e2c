#pragma once

#include "ui/app.h"

namespace mechanics {

// Makes the windows of this part of the program known to the application.
void registerForms(ui::App& app);

}  // namespace mechanics
