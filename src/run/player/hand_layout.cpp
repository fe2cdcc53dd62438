#include "run/player/hand_layout.h"

namespace ys {

HandLayout HandLayout::of(Items items, Vec3 spawn, Vec3 petPoint) {
    const auto hand = [&](float x) { return spawn + Vec3(x, 0, 0); };
    const auto middleHand = [&](float x) { return spawn + Vec3(x, 0, 0.5f); };
    const auto pet = [&](float x) { return Vec3(spawn.x + x, petPoint.y, petPoint.z); };

    // The middle weapon comes only with the left one, so without that it takes no room.
    if (!items.dual) return items.pet ? HandLayout{.right = hand(-0.5f), .pet = pet(0.8f)} : HandLayout{.right = spawn};
    if (items.triple && items.pet) return {hand(0.4f), hand(-1.2f), middleHand(-0.4f), pet(1.6f)};
    if (items.triple) return {hand(1), hand(-1), middleHand(0)};
    if (items.pet) return {.right = hand(0), .left = hand(-1), .pet = pet(1.4f)};
    return {hand(0.5f), hand(-0.5f)};
}

} // namespace ys
