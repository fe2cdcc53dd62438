#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace ys {

/// The tuning of one wobble; see JuiceBox::WobbleY.
struct WobbleAnimation {
    void fields(Fields& f);

    float scaleOffsetY = 0.5f;
    float springForce = 10;
    float damping = 10;
    bool reset = true;
    float interval = 0.5f;
};

/// The tuning of a call for attention: stretch while hopping, land with a wobble, pause.
struct HarmonicScaleDownAnimation {
    void fields(Fields& f);

    float scaleUpTargetY = 1.85f;
    float targetYPositionOffsetRatio = 0.85f; // the hop, as a share of the rectangle's height
    float duration = 0.2f;                    // seconds, each way
    float delayBetweenStep = 1;
    Ease scaleUpDownOutAnimation = Ease::OutQuad;
    Ease scaleUpDownInAnimation = Ease::InExpo;
    float scaleOffsetY = -0.85f;
    float springForce = 10;
    float damping = 5;
};

/// Springy squash and stretch for the object of a component, on which the routines also run.
namespace JuiceBox {

/// Adds `targetY` to the y scale and lets it spring back, with x and z giving way. While it runs, another request on
/// the same object is ignored, unless `reset` is set and `interval` seconds have passed: then that one takes over.
void WobbleY(Component& behaviour, float targetY, float springForce, float damping, float interval, bool reset,
             Action onComplete);
void WobbleY(Component& behaviour, float targetY, float springForce, float damping, Action onComplete = {});
void WobbleY(Component& behaviour, float targetY, float springForce, float damping, bool reset, Action onComplete);
void WobbleY(Component& behaviour, float targetY, float springForce, float damping, float interval, Action onComplete);

/// The same as a routine that ends with the wobble, or at once when the request is ignored.
Routine WobbleY(Component& behaviour, float targetY, float springForce, float damping, float interval, bool reset);
/// For flat things: only x gives way.
Routine Wobble2DY(Component& behaviour, float targetY, float springForce, float damping, float interval, bool reset);

/// Repeats until it is stopped. The object needs a rectangle.
Routine HarmonicScaleAnimation(Component& behaviour, HarmonicScaleDownAnimation animation);
Routine HarmonicScaleAnimationOneTime(Component& behaviour, HarmonicScaleDownAnimation animation);

} // namespace JuiceBox

} // namespace ys
