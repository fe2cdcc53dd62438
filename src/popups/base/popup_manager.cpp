#include "popups/base/popup_manager.h"

#include "engine/content/registry.h"

namespace ys {

REGISTER(PopupManager);

} // namespace ys
