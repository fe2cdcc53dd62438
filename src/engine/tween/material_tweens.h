#pragma once

#include "engine/tween/tween.h"

#include <string>

namespace ys {

class Material;

// A material may outlive its renderer or be shared, so these take the owner that they end with.

Tween tweenMaterialFloat(TweenOwner owner, std::shared_ptr<Material> material, std::string property, float to,
                         float seconds);

} // namespace ys
