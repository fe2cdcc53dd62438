#pragma once

#include "engine/core/math.h"

namespace ys {

/// Where the weapons and the pet stand below the player. The place of something that is absent is zero.
struct HandLayout {
    struct Items {
        bool dual = false;
        bool triple = false;
        bool pet = false;
    };

    /// `spawn` is the place of a lone weapon; `petPoint` gives the pet's height and depth.
    static HandLayout of(Items items, Vec3 spawn, Vec3 petPoint);

    Vec3 right;
    Vec3 left;
    Vec3 middle;
    Vec3 pet;
};

} // namespace ys
