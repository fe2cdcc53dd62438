#pragma once

#include "track/protectors/protector_controller.h"

namespace ys {

// Placeholder: takes no hits.
class MagazineProtectorController : public ProtectorController {};

} // namespace ys
