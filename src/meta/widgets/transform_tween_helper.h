#pragma once

#include "engine/core/curve.h"
#include "engine/tween/transform_tweens.h"

namespace ys {

class Fields;

/// A stored pose, of which any part may be left out.
struct TransformData {
    Vec3 Position;
    Vec3 Rotation; // degrees
    Vec3 Scale{1};
    bool SavePosition = true;
    bool SaveRotation = true;
    bool SaveScale = true;

    void fields(Fields& f);
};

/// One curve for each axis.
struct AnimationCurveVector3 {
    Curve x, y, z;

    void fields(Fields& f);
};

namespace TransformTweenHelper {

Sequence TweenToTransformData(SceneObject& object, const TransformData& pose, float duration,
                              Ease moveEase = Ease::OutQuad, Ease rotationEase = Ease::OutQuad,
                              Ease scaleEase = Ease::OutQuad);
Sequence TweenToLocalTransformData(SceneObject& object, const TransformData& pose, float duration,
                                   Ease moveEase = Ease::OutQuad, Ease rotationEase = Ease::OutQuad,
                                   Ease scaleEase = Ease::OutQuad);

/// Shakes the scale, after rewinding whatever was animating the object.
Tween squashAndStretch(SceneObject& object, float duration, Vec3 strength, Shake shake = {});
inline Tween squashAndStretch(SceneObject& object, float duration, float strength, Shake shake = {}) {
    return squashAndStretch(object, duration, Vec3(strength), shake);
}

} // namespace TransformTweenHelper

} // namespace ys
