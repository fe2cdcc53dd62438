#pragma once

#include "engine/core/math.h"

namespace ys {

enum class FloatingTextType { None, Year, Money, Star, Meta };

// Placeholder: shows nothing.
class FloatingTextManager {
public:
    static void showText(Vec3 /*position*/, float /*value*/, FloatingTextType) {}
};

} // namespace ys
