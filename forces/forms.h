#pragma once

#include "ui/app.h"

namespace forces {

// Makes the windows of this part of the program known to the application.
void registerForms(ui::App& app);

}  // namespace forces
