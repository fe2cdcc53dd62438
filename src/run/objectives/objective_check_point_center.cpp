#include "run/objectives/objective_check_point_center.h"

#include "engine/content/registry.h"

namespace ys {

REGISTER(ObjectiveCheckPointCenter);

} // namespace ys
