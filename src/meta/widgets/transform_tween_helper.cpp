/*
 * Turns stored poses into tweens, in world or in local space, and shakes an object's scale. The
 * parts of a pose are joined in one sequence, so they run side by side and the whole lasts one
 * duration. A part that is not saved gets no tween and stays free for others to animate.
 */
#include "meta/widgets/transform_tween_helper.h"

#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"

namespace ys {

void TransformData::fields(Fields& f) {
    f("Position", Position)("Rotation", Rotation)("Scale", Scale);
    f("SavePosition", SavePosition)("SaveRotation", SaveRotation)("SaveScale", SaveScale);
}

void AnimationCurveVector3::fields(Fields& f) {
    f("x", x)("y", y)("z", z);
}

namespace TransformTweenHelper {

Sequence TweenToTransformData(SceneObject& object, const TransformData& pose, float duration, Ease moveEase,
                              Ease rotationEase, Ease scaleEase) {
    const Sequence all = sequence(object);
    if (pose.SavePosition) all.join(tweenMove(object, pose.Position, duration).ease(moveEase));
    if (pose.SaveRotation) all.join(tweenRotate(object, pose.Rotation, duration).ease(rotationEase));
    if (pose.SaveScale) all.join(tweenScale(object, pose.Scale, duration).ease(scaleEase));
    return all;
}

Sequence TweenToLocalTransformData(SceneObject& object, const TransformData& pose, float duration, Ease moveEase,
                                   Ease rotationEase, Ease scaleEase) {
    const Sequence all = sequence(object);
    if (pose.SavePosition) all.join(tweenLocalMove(object, pose.Position, duration).ease(moveEase));
    if (pose.SaveRotation) all.join(tweenLocalRotate(object, pose.Rotation, duration).ease(rotationEase));
    // Scale is local in both versions; only position and rotation differ.
    if (pose.SaveScale) all.join(tweenScale(object, pose.Scale, duration).ease(scaleEase));
    return all;
}

Tween squashAndStretch(SceneObject& object, float duration, Vec3 strength, Shake shake) {
    // Rewinding has to come before killing: a shake killed at scale 1.2 would leave the object
    // there, and the next shake would swing about 1.2 instead of 1.
    rewindTweens(object);
    killTweens(object);
    return shakeScale(object, duration, strength, shake);
}

} // namespace TransformTweenHelper

} // namespace ys
