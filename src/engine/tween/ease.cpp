#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace ys {
namespace {

/// After Linear, Ease lists each family as In, Out, InOut.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

/// Four arcs, each half as long and a quarter as high as the next; the last one is cut at its top.
float bounceIn(float t) {
    float x = t * 2.75f;
    float halfWidth = 0.125f;
    while (halfWidth < 1 && x > 2 * halfWidth) {
        x -= 2 * halfWidth;
        halfWidth *= 2;
    }
    return x * (2 * halfWidth - x);
}

float easeIn(Family family, float t, float overshoot) {
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * pi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return (std::exp2(10 * t) - 1) / 1023;
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3f);
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce: return bounceIn(t);
    }
    return t;
}

} // namespace

float eased(Ease ease, float t, float overshoot) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    const int index = static_cast<int>(ease) - 1;
    const auto in = [&](float x) { return easeIn(static_cast<Family>(index / 3), x, overshoot); };
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace ys
