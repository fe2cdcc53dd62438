#pragma once

#include "run/ultimates/base_ultimate_so.h"

namespace ys {

// Placeholder: has no levels and no effect.
class FireRateUltimateSO : public BaseUltimateSO {
public:
    float percentageIncreaseAmount() const { return 0; }
};

} // namespace ys
