#pragma once

// Only for the source files of this folder.

#include "engine/core/math.h"

#include <LinearMath/btTransform.h>

namespace ys {

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform toBullet(Vec3 position, const Quat& q) {
    return btTransform({q.x, q.y, q.z, q.w}, toBullet(position));
}
inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat fromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

} // namespace ys
