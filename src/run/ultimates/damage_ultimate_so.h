#pragma once

#include "run/ultimates/base_ultimate_so.h"

namespace ys {

// Placeholder: has no levels and no effect.
class DamageUltimateSO : public BaseUltimateSO {
public:
    float damageFactor() const { return 1; }
};

} // namespace ys
