/*
 * Waits for a delay after the badge is enabled, then starts the harmonic scale animation.
 */
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ui/juice/juice_box.h"

namespace ys {

/// Makes a tab's badge hop for as long as it is on.
class NavMenuNotifyShake : public Component {
public:
    void fields(Fields& f) override {
        f("_animationInfo", _animationInfo)("_animationStartDelay", _animationStartDelay);
    }

private:
    void onAwake() override { _initialScale = object().localScale(); }

    void onEnable() override {
        // Disabling can stop a hop halfway, so each start goes back to the scale read in onAwake.
        object().setLocalScale(_initialScale);
        _tween = delayedCall(this, _animationStartDelay,
                             [this] { start(JuiceBox::HarmonicScaleAnimation(*this, _animationInfo)); });
    }

    void onDisable() override {
        // The tween covers the wait, the routine the hop after it; both must stop.
        _tween.kill();
        stopAllRoutines();
    }

    HarmonicScaleDownAnimation _animationInfo;
    float _animationStartDelay = 1; // seconds
    Vec3 _initialScale{1};
    Tween _tween;
};

REGISTER(NavMenuNotifyShake);

} // namespace ys
