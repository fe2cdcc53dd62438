#include "ui/toasts/toast_manager.h"

#include "engine/content/registry.h"

namespace ys {

REGISTER(ToastManager);

} // namespace ys
