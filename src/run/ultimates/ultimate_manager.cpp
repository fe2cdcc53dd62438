#include "run/ultimates/ultimate_manager.h"

#include "engine/content/registry.h"

namespace ys {

REGISTER(UltimateManager);

} // namespace ys
