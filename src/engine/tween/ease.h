#pragma once

namespace ys {

/// How a tween spends its time. "In" starts slowly, "Out" ends slowly; Back and Elastic overshoot.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The strength of the Back eases that goes a tenth past the end.
inline constexpr float DefaultOvershoot = 1.70158f;

/// The share of the way covered at the share `t` of the time: exactly 0 at 0 and 1 at 1.
float eased(Ease ease, float t, float overshoot = DefaultOvershoot);

} // namespace ys
