/*
 * Builds the tweens that lead a float, vector or colour in a straight line and hand each result to
 * a caller's function. The public overloads forward to two templates, one for free values and one
 * for properties, and both wrap the request in a ValueMotion. The motion calculates in Vec4
 * whatever the type is and converts only where it meets the caller's functions. begin() fixes both
 * ends and apply() blends between them, so begin() has to come first.
 */
#include "engine/tween/timeline.h"

#include <tuple>

namespace ys {
namespace {

template <class T>
T narrowed(Vec4 value) {
    if constexpr (std::is_same_v<T, float>)
        return value.x;
    else if constexpr (std::is_same_v<T, Color>)
        return Color{value.x, value.y, value.z, value.w};
    else
        return T(value);
}

Vec4 widened(float value) {
    return Vec4(value);
}
// The padding is 0 at both ends of a run, relative or not, so it stays 0 in every blend.
Vec4 widened(Vec2 value) {
    return {value, 0, 0};
}
Vec4 widened(Vec3 value) {
    return {value, 0};
}
Vec4 widened(Color value) {
    return {value.r, value.g, value.b, value.a};
}

/// A straight run from one value to another.
template <class T>
class ValueMotion : public Motion {
public:
    // The end is kept as given, because whether it is a target or an offset is settled only in
    // endsFrom().
    ValueMotion(std::function<T()> get, std::function<void(T)> set, T end)
        : _get(std::move(get)), _set(std::move(set)), _given(widened(end)) {}

    // Reads the getter once, so later changes to the property from outside do not move the ends of
    // this run.
    void begin() override { std::tie(_start, _end) = endsFrom(widened(_get())); }

    void apply(float progress) override { _set(narrowed<T>(between(_start, _end, progress))); }

    std::optional<Vec4> present() const override { return widened(_get()); }

    // With `begunAt` the ends are worked out as if the motion began at that value, and the stored
    // ends stay untouched. Without it the ends from the last begin() count.
    std::optional<Vec4> valueAt(float progress, std::optional<Vec4> begunAt) const override {
        const auto [start, end] = begunAt ? endsFrom(*begunAt) : std::pair(_start, _end);
        return between(start, end, progress);
    }

    void makeRelative() override { _relative = true; }

    // An empty start means running backwards, from the given end to the present value. Passing a
    // start cancels an earlier reversal.
    void startFrom(std::optional<Vec4> start) override {
        _explicitStart = start;
        _reversed = !start;
    }

private:
    static Vec4 between(Vec4 start, Vec4 end, float progress) {
        // Returns the end itself at 1, as the sum could miss it by rounding. Progress is not
        // clamped, so an overshooting ease passes the end: from 0 to 10, 1.1 gives 11.
        return progress == 1 ? end : start + (end - start) * progress;
    }

    /// The start and the end, when the value held on beginning is `present`.
    std::pair<Vec4, Vec4> endsFrom(Vec4 present) const {
        // With a present value of 2 and a given end of 5 the run is 2 to 5, relative 2 to 7, and
        // relative and reversed 7 to 2.
        const Vec4 start = _explicitStart.value_or(present), end = _relative ? start + _given : _given;
        return _reversed ? std::pair(end, start) : std::pair(start, end);
    }

    std::function<T()> _get;
    std::function<void(T)> _set;
    Vec4 _given;
    Vec4 _start{}, _end{};
    std::optional<Vec4> _explicitStart;
    bool _relative = false;
    bool _reversed = false;
};

template <class T>
Tween startValue(TweenOwner owner, T from, T to, float seconds, std::function<void(T)> apply) {
    // The getter gives the fixed `from`, so each begin() starts at the same value.
    auto motion = std::make_unique<ValueMotion<T>>([from] { return from; }, std::move(apply), to);
    return Tween(Timeline::create(seconds, std::move(motion))).link(owner);
}

template <class T>
Tween startProperty(TweenOwner target, std::function<T()> get, std::function<void(T)> set, T to, float seconds) {
    return startMotion(target, seconds, std::make_unique<ValueMotion<T>>(std::move(get), std::move(set), to));
}

} // namespace

Tween tweenValue(TweenOwner owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return startValue(owner, from, to, seconds, std::move(apply));
}

Tween tweenProperty(TweenOwner target, std::function<float()> get, std::function<void(float)> set, float to,
                    float seconds) {
    return startProperty(target, std::move(get), std::move(set), to, seconds);
}

Tween tweenValue(TweenOwner owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> apply) {
    return startValue(owner, from, to, seconds, std::move(apply));
}

Tween tweenProperty(TweenOwner target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                    float seconds) {
    return startProperty(target, std::move(get), std::move(set), to, seconds);
}

Tween tweenValue(TweenOwner owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply) {
    return startValue(owner, from, to, seconds, std::move(apply));
}

Tween tweenProperty(TweenOwner target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                    float seconds) {
    return startProperty(target, std::move(get), std::move(set), to, seconds);
}

Tween tweenValue(TweenOwner owner, Color from, Color to, float seconds, std::function<void(Color)> apply) {
    return startValue(owner, from, to, seconds, std::move(apply));
}

Tween tweenProperty(TweenOwner target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                    float seconds) {
    return startProperty(target, std::move(get), std::move(set), to, seconds);
}

} // namespace ys
