#include "ui/hud/ui_year_controller.h"

#include "engine/content/registry.h"

namespace ys {

REGISTER(UIYearController);

} // namespace ys
