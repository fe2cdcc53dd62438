#pragma once

#include "engine/tween/tween.h"

#include <vector>

namespace ys {

class SceneObject;

/// How a rotation tween reads its angles.
enum class RotateMode {
    Shortest,     ///< An end rotation, reached by the shortest turn.
    Beyond360,    ///< End angles, each reached from the present angle in 0 to 360, however many turns that takes.
    LocalAxisAdd, ///< A turn about the object's own axes.
    WorldAxisAdd, ///< A turn about the world's axes (the parent's, for a local rotation).
};

Tween tweenMove(SceneObject& object, Vec3 to, float seconds);
Tween tweenMoveX(SceneObject& object, float to, float seconds);
Tween tweenMoveY(SceneObject& object, float to, float seconds);
Tween tweenMoveZ(SceneObject& object, float to, float seconds);
Tween tweenLocalMove(SceneObject& object, Vec3 to, float seconds);
Tween tweenLocalMoveX(SceneObject& object, float to, float seconds);
Tween tweenLocalMoveY(SceneObject& object, float to, float seconds);
Tween tweenLocalMoveZ(SceneObject& object, float to, float seconds);

Tween tweenScale(SceneObject& object, Vec3 to, float seconds);
Tween tweenScale(SceneObject& object, float to, float seconds);

Tween tweenRotate(SceneObject& object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
Tween tweenRotate(SceneObject& object, Quat to, float seconds);
Tween tweenLocalRotate(SceneObject& object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
Tween tweenLocalRotate(SceneObject& object, Quat to, float seconds);

/// Moves to `to` in `jumps` arcs that rise `height` above the straight line.
Tween tweenJump(SceneObject& object, Vec3 to, float height, int jumps, float seconds);
Tween tweenLocalJump(SceneObject& object, Vec3 to, float height, int jumps, float seconds);

/// Moves from the present position through `points` at an even pace.
Tween tweenPath(SceneObject& object, std::vector<Vec3> points, float seconds);
/// Moves along a cubic Bezier curve from the present position to `to` at an even pace.
Tween tweenBezier(SceneObject& object, Vec3 control1, Vec3 control2, Vec3 to, float seconds, int samples = 10);

/// A kick by `punch` that swings out and ends where it began. `vibrato` is swings a second; `elasticity` (0 to 1) is
/// how far it swings to the other side. Position and rotation are local.
Tween punchPosition(SceneObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween punchRotation(SceneObject& object, Vec3 degrees, float seconds, int vibrato = 10, float elasticity = 1);
Tween punchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

/// The manner of a shake.
struct Shake {
    int vibrato = 10;      ///< Swings a second.
    float randomness = 90; ///< Degrees by which a swing may stray from the opposite of the last one.
    bool fadeOut = true;
};

/// Random swings of up to `strength` that end where they began. Position and rotation are local.
Tween shakePosition(SceneObject& object, float seconds, Vec3 strength, Shake shake = {});
Tween shakeScale(SceneObject& object, float seconds, Vec3 strength, Shake shake = {});

} // namespace ys
