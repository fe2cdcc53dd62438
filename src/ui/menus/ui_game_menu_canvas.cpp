#include "ui/menus/ui_game_menu_canvas.h"

#include "engine/content/registry.h"

namespace ys {

REGISTER(UIGameMenuCanvas);

} // namespace ys
