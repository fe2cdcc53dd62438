/*
 * Builds the tweens that move, turn, scale, punch and shake scene objects. The public functions at
 * the end choose a property and hand it to a helper. Plain vectors and single axes go through
 * tweenProperty with a getter and a setter. The other tweens are motions that read their start in
 * begin and write to the object in apply, at the pace of the timeline that startMotion creates.
 * They keep bare pointers or references to the object, which holds because startMotion ties the
 * tween to it.
 */
#include "engine/tween/transform_tweens.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/timeline.h"

#include <algorithm>
#include <cmath>

namespace ys {
namespace {

/// One of an object's vectors.
struct Property {
    enum Kind { Position, LocalPosition, LocalAngles, LocalScale };

    Vec3 get() const {
        switch (kind) {
        case Position: return object->position();
        case LocalPosition: return object->localPosition();
        // Worked out from the quaternion, so the angles may differ from those set earlier and
        // still describe the same rotation.
        case LocalAngles: return eulerOf(object->localRotation());
        case LocalScale: return object->localScale();
        }
        return {};
    }

    void set(Vec3 value) const {
        switch (kind) {
        case Position: return object->setPosition(value);
        case LocalPosition: return object->setLocalPosition(value);
        case LocalAngles: return object->setLocalRotation(euler(value));
        case LocalScale: return object->setLocalScale(value);
        }
    }

    // Not owned. Closures and motions copy the whole Property, so they all point at the same
    // object.
    SceneObject* object;
    Kind kind;
};

Tween tweenVector(Property property, Vec3 to, float seconds) {
    return tweenProperty(
        *property.object, [=] { return property.get(); }, [=](Vec3 value) { property.set(value); }, to, seconds);
}

// Changes one component of the vector as it is at that moment, so tweens of x and y can run on one
// object side by side.
Tween tweenAxis(Property property, int axis, float to, float seconds) {
    const auto set = [=](float value) {
        Vec3 vector = property.get();
        vector[axis] = value;
        property.set(vector);
    };
    return tweenProperty(
        *property.object, [=] { return property.get()[axis]; }, set, to, seconds);
}

// Turns an object in one of four ways. begin prepares quaternions as well as angles, and the mode
// decides which of them are used.
class Rotation : public Motion {
public:
    Rotation(SceneObject& object, bool local, Vec3 degrees, Quat to, RotateMode mode)
        : _object(object), _local(local), _mode(mode), _degrees(degrees), _to(to) {}

    // An explicit start replaces the object's rotation. A relative tween adds its degrees to the
    // start angles, so 45 from a start of 90 ends at 135; an absolute one takes the given
    // quaternion as it is.
    void begin() override {
        const Quat present = _local ? _object.localRotation() : _object.rotation();
        _start = _explicitStart ? euler(*_explicitStart) : present;
        _startAngles = _explicitStart ? *_explicitStart : eulerOf(present);
        _endAngles = _relative ? _startAngles + _degrees : _degrees;
        _end = _relative ? euler(_endAngles) : _to;
    }

    // When reversed, progress 0 shows the end of the turn and progress 1 the start, which is the
    // rotation that begin found.
    void apply(float progress) override {
        const Quat rotation = at(_reversed ? 1 - progress : progress);
        _local ? _object.setLocalRotation(rotation) : _object.setRotation(rotation);
    }

    void makeRelative() override { _relative = true; }

    // Without a start value nothing is swapped here; the turn is only played the other way round.
    void startFrom(std::optional<Vec4> start) override {
        if (start) _explicitStart = Vec3(*start);
        _reversed = !start;
    }

private:
    Quat at(float progress) const {
        switch (_mode) {
        case RotateMode::Shortest: break;
        // Blends the angles without wrapping them, so going from 0 to 720 passes 360 halfway and
        // makes two full turns.
        case RotateMode::Beyond360: return euler(_startAngles + (_endAngles - _startAngles) * progress);
        // The factor on the right turns about the object's own axes. Both adding modes use the
        // degrees directly, so makeRelative changes nothing for them.
        case RotateMode::LocalAxisAdd: return _start * euler(_degrees * progress);
        // On the left, the same turn is about the outer axes.
        case RotateMode::WorldAxisAdd: return euler(_degrees * progress) * _start;
        }
        // slerp takes the shorter way round: a difference of 270 degrees is turned as 90 the other
        // way.
        return glm::normalize(glm::slerp(_start, _end, progress));
    }

    SceneObject& _object;
    bool _local;
    RotateMode _mode;
    // End angles or an amount to turn by, depending on the mode and on _relative.
    Vec3 _degrees;
    Quat _to;
    Quat _start{}, _end{};
    Vec3 _startAngles{}, _endAngles{};
    std::optional<Vec3> _explicitStart;
    bool _relative = false;
    bool _reversed = false;
};

Tween startRotation(SceneObject& object, bool local, Vec3 degrees, Quat to, float seconds, RotateMode mode) {
    return startMotion(object, seconds, std::make_unique<Rotation>(object, local, degrees, to, mode));
}

// Blends from start to end in a straight line and adds parabolas in y on top.
class Jump : public Motion {
public:
    Jump(Property property, Vec3 to, float height, int jumps)
        : _property(property), _to(to), _height(height), _jumps(float(std::max(jumps, 1))) {}

    void begin() override {
        _start = _property.get();
        // From here on _to is an absolute position.
        if (_relative) _to += _start;
    }

    void apply(float progress) override {
        // The share of the present jump. With 2 jumps, progress 0.25 gives 0.5, and 4 * 0.5 * 0.5
        // = 1 lifts by the full height. At progress 0.5 and 1 it is 0, so each jump lands on the
        // line.
        const float arc = progress * _jumps - std::floor(progress * _jumps);
        _property.set(glm::mix(_start, _to, progress) + Vec3(0, _height * 4 * arc * (1 - arc), 0));
    }

    void makeRelative() override { _relative = true; }

private:
    Property _property;
    Vec3 _to;
    float _height;
    float _jumps;
    Vec3 _start{};
    bool _relative = false;
};

/// Follows straight pieces at an even pace. Their corners are worked out from the start position.
class Path : public Motion {
public:
    using Corners = std::function<std::vector<Vec3>(Vec3 start)>;

    Path(Property property, Corners corners) : _property(property), _corners(std::move(corners)) {}

    void begin() override {
        const Vec3 start = _property.get();
        // The corners have to wait until now, since the start position is not known when the tween
        // is created.
        _points = _corners(start);
        _points.insert(_points.begin(), start);
        // Running sums: pieces of length 3 and 4 give 0, 3 and 7. An empty list of corners leaves
        // just the start, and the object stays there.
        _distances = {0};
        for (size_t i = 1; i < _points.size(); ++i)
            _distances.push_back(_distances.back() + glm::distance(_points[i - 1], _points[i]));
    }

    // With distances 0, 3 and 7, progress 0.5 is 3.5 along: next is 2 and the share is 0.5 / 4 =
    // 0.125 of the second piece.
    void apply(float progress) override {
        const float distance = std::max(progress, 0.0f) * _distances.back();
        // The first point strictly farther along. This skips pieces of length zero, so the
        // division below never has a zero divisor.
        const size_t next = std::ranges::upper_bound(_distances, distance) - _distances.begin();
        // At the end, or when an ease goes beyond it, the object stays on the last point.
        if (next == _points.size()) return _property.set(_points.back());
        const float share = (distance - _distances[next - 1]) / (_distances[next] - _distances[next - 1]);
        _property.set(glm::mix(_points[next - 1], _points[next], share));
    }

private:
    Property _property;
    Corners _corners;
    std::vector<Vec3> _points;
    std::vector<float> _distances; // along the path, to each point
};

Tween startPath(Property property, float seconds, Path::Corners corners) {
    return startMotion(*property.object, seconds, std::make_unique<Path>(property, std::move(corners)));
}

/// Swings from rest through a list of offsets and back to rest.
class Swings : public Motion {
public:
    /// With `slowing`, each swing takes longer than the one before.
    Swings(Property property, std::vector<Vec3> offsets, bool slowing)
        : _property(property), _offsets(std::move(offsets)), _slowing(slowing) {
        // Rest at both ends. This also guarantees the two entries that apply needs to find a pair.
        _offsets.insert(_offsets.begin(), Vec3(0));
        _offsets.emplace_back(0);
    }

    void begin() override { _rest = _property.get(); }

    void apply(float progress) override {
        // An ease may go below 0, and a negative place could not be turned into an index.
        progress = std::clamp(progress, 0.0f, 1.0f);
        // The power makes early swings quicker: at half the time, 0.5 becomes about 0.66, so two
        // thirds of the swings are over.
        const float place = (_slowing ? std::pow(progress, 0.6f) : progress) * float(_offsets.size() - 1);
        // At progress 1 place is the last index. Staying on the last pair gives a share of 1 there
        // instead of reading past the end.
        const size_t swing = std::min(size_t(place), _offsets.size() - 2);
        const float share = eased(Ease::InOutSine, place - float(swing));
        _property.set(_rest + glm::mix(_offsets[swing], _offsets[swing + 1], share));
    }

private:
    Property _property;
    std::vector<Vec3> _offsets;
    bool _slowing;
    Vec3 _rest{};
};

/// At least two: out and back.
int swingCount(int vibrato, float seconds) {
    // Counts the pieces between offsets, so callers make one offset fewer: 10 a second for 0.5
    // seconds is 5 swings through 4 offsets.
    return std::max(2, toInt(float(vibrato) * seconds));
}

Tween startSwings(Property property, float seconds, std::vector<Vec3> offsets, bool slowing) {
    // Swings does its own pacing, and the default ease of a timeline would bend it a second time.
    return startMotion(*property.object, seconds, std::make_unique<Swings>(property, std::move(offsets), slowing))
        .ease(Ease::Linear);
}

// Alternates between the punch and its opposite, fading evenly. With 5 swings and an elasticity of
// 0.5, the offsets are 1, -0.4, 0.6 and -0.2 times the punch.
Tween startPunch(Property property, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const int swings = swingCount(vibrato, seconds);
    std::vector<Vec3> offsets;
    for (int i = 0; i < swings - 1; ++i) {
        const float side = i % 2 == 0 ? 1 : -std::clamp(elasticity, 0.0f, 1.0f);
        offsets.push_back(punch * side * (1 - float(i) / float(swings)));
    }
    return startSwings(property, seconds, std::move(offsets), true);
}

// Draws all offsets when the tween is created, so a restart or a further loop repeats the same
// shake.
Tween startShake(Property property, float seconds, Vec3 strength, Shake shake) {
    const int swings = swingCount(shake.vibrato, seconds);
    float angle = Random::range(0.0f, 360.0f);
    std::vector<Vec3> offsets;
    for (int i = 0; i < swings - 1; ++i) {
        // Half a turn plus a stray, so that each swing roughly crosses the rest position; with a
        // randomness of 0 it goes exactly back and forth.
        angle += 180 + Random::range(-shake.randomness, shake.randomness);
        const float tilt = Random::range(-shake.randomness, shake.randomness);
        const Vec3 direction = euler(0, tilt, angle) * Axis::right;
        // Strength scales each axis on its own, so a zero component keeps that axis still.
        offsets.push_back(direction * strength * (shake.fadeOut ? 1 - float(i) / float(swings) : 1));
    }
    return startSwings(property, seconds, std::move(offsets), shake.fadeOut);
}

} // namespace

Tween tweenMove(SceneObject& object, Vec3 to, float seconds) {
    return tweenVector({&object, Property::Position}, to, seconds);
}

Tween tweenMoveX(SceneObject& object, float to, float seconds) {
    return tweenAxis({&object, Property::Position}, 0, to, seconds);
}

Tween tweenMoveY(SceneObject& object, float to, float seconds) {
    return tweenAxis({&object, Property::Position}, 1, to, seconds);
}

Tween tweenMoveZ(SceneObject& object, float to, float seconds) {
    return tweenAxis({&object, Property::Position}, 2, to, seconds);
}

// The degrees are passed twice: as a quaternion for the shortest turn, and as angles for the modes
// that count full turns.
Tween tweenRotate(SceneObject& object, Vec3 degrees, float seconds, RotateMode mode) {
    return startRotation(object, false, degrees, euler(degrees), seconds, mode);
}

// The angles matter only if the tween is made relative; otherwise the turn goes straight to the
// quaternion.
Tween tweenRotate(SceneObject& object, Quat to, float seconds) {
    return startRotation(object, false, eulerOf(to), to, seconds, RotateMode::Shortest);
}

Tween tweenJump(SceneObject& object, Vec3 to, float height, int jumps, float seconds) {
    return startMotion(object, seconds,
                       std::make_unique<Jump>(Property{&object, Property::Position}, to, height, jumps));
}

// The closure ignores the start because Path puts it in front of the points itself.
Tween tweenPath(SceneObject& object, std::vector<Vec3> points, float seconds) {
    return startPath({&object, Property::Position}, seconds, [points = std::move(points)](Vec3) { return points; });
}

Tween tweenLocalMove(SceneObject& object, Vec3 to, float seconds) {
    return tweenVector({&object, Property::LocalPosition}, to, seconds);
}

Tween tweenLocalMoveX(SceneObject& object, float to, float seconds) {
    return tweenAxis({&object, Property::LocalPosition}, 0, to, seconds);
}

Tween tweenLocalMoveY(SceneObject& object, float to, float seconds) {
    return tweenAxis({&object, Property::LocalPosition}, 1, to, seconds);
}

Tween tweenLocalMoveZ(SceneObject& object, float to, float seconds) {
    return tweenAxis({&object, Property::LocalPosition}, 2, to, seconds);
}

Tween tweenLocalRotate(SceneObject& object, Vec3 degrees, float seconds, RotateMode mode) {
    return startRotation(object, true, degrees, euler(degrees), seconds, mode);
}

Tween tweenLocalRotate(SceneObject& object, Quat to, float seconds) {
    return startRotation(object, true, eulerOf(to), to, seconds, RotateMode::Shortest);
}

Tween tweenLocalJump(SceneObject& object, Vec3 to, float height, int jumps, float seconds) {
    return startMotion(object, seconds,
                       std::make_unique<Jump>(Property{&object, Property::LocalPosition}, to, height, jumps));
}

// Samples the curve into straight pieces for Path, which evens out the pace. With 10 samples, t
// runs from 0.1 to 0.9 and the end follows; with 1 or fewer, the path is a straight line to the
// end.
Tween tweenBezier(SceneObject& object, Vec3 control1, Vec3 control2, Vec3 to, float seconds, int samples) {
    return startPath({&object, Property::Position}, seconds, [=](Vec3 start) {
        std::vector<Vec3> points;
        for (int i = 1; i < samples; ++i) {
            const float t = float(i) / float(samples), u = 1 - t;
            points.push_back(u * u * u * start + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * to);
        }
        // Added as given rather than computed, so the path ends exactly there.
        points.push_back(to);
        return points;
    });
}

Tween tweenScale(SceneObject& object, Vec3 to, float seconds) {
    return tweenVector({&object, Property::LocalScale}, to, seconds);
}

Tween tweenScale(SceneObject& object, float to, float seconds) {
    return tweenScale(object, Vec3(to), seconds);
}

Tween punchPosition(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return startPunch({&object, Property::LocalPosition}, punch, seconds, vibrato, elasticity);
}

Tween shakePosition(SceneObject& object, float seconds, Vec3 strength, Shake shake) {
    return startShake({&object, Property::LocalPosition}, seconds, strength, shake);
}

// The offsets are added to the Euler angles that the object has when the tween begins.
Tween punchRotation(SceneObject& object, Vec3 degrees, float seconds, int vibrato, float elasticity) {
    return startPunch({&object, Property::LocalAngles}, degrees, seconds, vibrato, elasticity);
}

// The punch is added to the scale, not multiplied: a scale of 1 with a punch of 0.2 swings out to
// 1.2.
Tween punchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return startPunch({&object, Property::LocalScale}, punch, seconds, vibrato, elasticity);
}

Tween shakeScale(SceneObject& object, float seconds, Vec3 strength, Shake shake) {
    return startShake({&object, Property::LocalScale}, seconds, strength, shake);
}

} // namespace ys
