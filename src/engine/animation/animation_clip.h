#pragma once

#include "engine/core/math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ys {

class Reader;
class SceneObject;
class Writer;

/// For components that want the named events of the clips that play on their own object.
class AnimationListener {
public:
    virtual void onAnimationEvent(std::string_view name) = 0;

protected:
    ~AnimationListener() = default;
};

/// The keys of one property over time.
struct AnimationChannel {
    enum class Ease { Smooth, Linear, Step };
    struct Key {
        float time;
        Vec3 value;
        Vec3 slope; // change a second
    };

    std::vector<Key> keys;
    Ease ease = Ease::Smooth;

    explicit operator bool() const { return !keys.empty(); }
    /// Holds the first and the last value beyond the ends.
    Vec3 sample(float time) const;
};

/// What a clip does to one part. Positions and angles add to the part's rest pose and scales multiply it, so that a
/// clip fits any figure with parts of those names.
struct AnimationTrack {
    std::string path;
    AnimationChannel position, rotation, scale, active;
};

/// Keyed motion of rigid parts, from assets/animations/ or written in place. Copies share the keys.
class AnimationClip {
public:
    /// A second in which nothing moves.
    AnimationClip();
    /// Throws ContentError.
    static AnimationClip named(std::string_view name);

    float length() const { return _data->length; }
    bool loops() const { return _data->loop; }
    const std::vector<AnimationTrack>& tracks() const { return _data->tracks; }
    bool operator==(const AnimationClip&) const = default;

    /// Where in the clip one is after playing for `time` seconds.
    float wrap(float time) const { return loops() ? repeat(time, length()) : clamp(time, 0.f, length()); }
    /// Tells the object's listeners of the events passed in playing from `from` up to `to`.
    void sendEvents(float from, float to, const SceneObject& object) const;

    void read(const Reader& reader);
    void write(Writer writer) const;

private:
    struct Event {
        float time;
        std::string name;
    };
    struct Data {
        std::string name;
        float length = 1;
        bool loop = false;
        std::vector<AnimationTrack> tracks;
        std::vector<Event> events;
    };

    static std::shared_ptr<const Data> parse(const Reader& reader, std::string_view name);

    std::shared_ptr<const Data> _data;
};

} // namespace ys
