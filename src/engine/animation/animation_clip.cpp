/*
 * Turns keyed motion from content into shared, unchanging data, samples its curves and reports its
 * events. parse() reads the length and loop setting first, because placing the keys depends on
 * them; readKeys() then builds each channel and smooth() adds the slopes that sample() uses. Bad
 * times are refused during reading, so sampling can rely on keys that rise in time. Named clips
 * are parsed once and kept, while a clip written in place gets data of its own.
 */
#include "engine/animation/animation_clip.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"

#include <charconv>

namespace ys {
namespace {

using Key = AnimationChannel::Key;

float readTime(const Reader& reader, std::string_view key) {
    float time = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), time);
    // The whole key must be a number, so "1.5s" is refused. Writing the test as !(time >= 0) also
    // refuses NaN, which from_chars accepts.
    if (error != std::errc() || end != key.data() + key.size() || !(time >= 0))
        reader[key].fail("expected a time in seconds as the key");
    return time;
}

Vec3 readKeyValue(const Reader& reader) {
    // A bool becomes all ones or all zeros, so that on and off fit the same channel type as
    // positions and scales.
    return reader.isBool() ? Vec3(reader.asBool()) : readAs<Vec3>(reader);
}

/// A slope between two stretches that never carries the curve beyond its keys.
Vec3 slopeBetween(Vec3 before, Vec3 after) {
    Vec3 slope;
    // The harmonic mean leans towards the gentler side: 2 and 6 give 24 / 8 = 3, never more than
    // twice the smaller. Opposite signs mean a peak or a dip, which stays flat. The test also
    // keeps the divisor from being zero.
    for (int axis = 0; axis < 3; ++axis)
        if (before[axis] * after[axis] > 0) slope[axis] = 2 * before[axis] * after[axis] / (before[axis] + after[axis]);
    return slope;
}

// Needs strictly rising times, since each rise divides by the gap between two keys. The ends of a
// clip that does not loop keep a zero slope, so it starts and stops gently. In a loop both ends
// share one slope, so the speed does not jump at the seam.
void smooth(std::vector<Key>& keys, bool loop) {
    if (keys.size() < 2) return;
    const auto rise = [&](size_t i) { return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time); };
    for (size_t i = 1; i + 1 < keys.size(); ++i) keys[i].slope = slopeBetween(rise(i - 1), rise(i));
    if (loop) keys.front().slope = keys.back().slope = slopeBetween(rise(keys.size() - 2), rise(0));
}

/// A list is spread evenly over the clip; an object gives each value its time. A loop closes by itself.
std::vector<Key> readKeys(const Reader& reader, float length, bool loop) {
    std::vector<Key> keys;
    if (reader.isArray()) {
        // Four values over 2 seconds lie 0.67 apart and end at 2. In a loop they lie 0.5 apart and
        // end at 1.5, leaving the last gap for the way back to the first. The lower limit of 1
        // avoids dividing by zero for a single value.
        const float spacing = length / float(std::max(reader.size() - (loop ? 0 : 1), 1));
        for (int i = 0; i < reader.size(); ++i) keys.push_back({spacing * float(i), readKeyValue(reader[i])});
    } else {
        for (const std::string_view key : reader.keys()) {
            const float time = readTime(reader, key);
            if (time > length || (!keys.empty() && time <= keys.back().time))
                reader[key].fail("times must rise and lie within the clip's length");
            keys.push_back({time, readKeyValue(reader[key])});
        }
    }
    // Has to come before smooth(), which works out the seam's slope from the finished list. A key
    // already at the clip's end is kept as the closing one.
    if (loop && !keys.empty() && keys.back().time < length) keys.push_back({length, keys.front().value});
    smooth(keys, loop);
    return keys;
}

AnimationTrack readTrack(const Reader& reader, float length, bool loop) {
    auto ease = AnimationChannel::Ease::Smooth;
    Fields()("ease", ease).read(reader, {"position", "rotation", "scale", "active"});
    const auto channel = [&](std::string_view key, AnimationChannel::Ease keyEase) {
        return reader.has(key) ? AnimationChannel{readKeys(reader[key], length, loop), keyEase} : AnimationChannel{};
    };
    // A property that is not given gets an empty channel, which tests as false. Only "active"
    // ignores the track's ease, as there is nothing between on and off.
    return {.position = channel("position", ease),
            .rotation = channel("rotation", ease),
            .scale = channel("scale", ease),
            .active = channel("active", AnimationChannel::Ease::Step)};
}

std::string contentName(std::string_view name) {
    return "animations/" + std::string(name);
}

[[maybe_unused]] const bool checked =
    Content::registerKind("animations", [](const std::string& name) { AnimationClip::named(name); });

} // namespace

// There must be at least one key, so test the channel first. The search finds the first key later
// than the time, which makes a key count from its own moment on.
Vec3 AnimationChannel::sample(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end() || ease == Ease::Step) return last.value;

    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    if (ease == Ease::Linear) return lerp(last.value, next->value, t);
    // A cubic Hermite curve. The slopes are per second, so the span turns them into change over
    // this stretch. Their part is zero at t = 0 and t = 1, so the curve meets both keys exactly.
    return lerp(last.value, next->value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (last.slope * (1 - t) - next->slope * t);
}

AnimationClip::AnimationClip() {
    // All default clips share this one object, so _data is never null and they compare equal.
    // Equality compares the pointers, not the keys.
    static const auto still = std::make_shared<const Data>();
    _data = still;
}

AnimationClip AnimationClip::named(std::string_view name) {
    static std::map<std::string, std::shared_ptr<const Data>> loaded;
    // If parsing throws, the entry stays null and the next call tries again.
    auto& data = loaded[std::string(name)];
    if (!data) data = parse(Content::document(contentName(name)).root(), name);
    AnimationClip clip;
    clip._data = data;
    return clip;
}

std::shared_ptr<const AnimationClip::Data> AnimationClip::parse(const Reader& reader, std::string_view name) {
    auto data = std::make_shared<Data>(Data{std::string(name)});
    Fields()("length", data->length)("loop", data->loop).read(reader, {"tracks", "events"});
    if (data->length <= 0) reader.fail("the length must be above 0");
    if (reader.has("tracks")) {
        const Reader tracks = reader["tracks"];
        for (const std::string_view path : tracks.keys())
            data->tracks.emplace_back(readTrack(tracks[path], data->length, data->loop)).path = path;
    }
    if (reader.has("events")) {
        const Reader events = reader["events"];
        for (const std::string_view key : events.keys())
            data->events.push_back({readTime(events, key), events[key].asText()});
    }
    return data;
}

void AnimationClip::sendEvents(float from, float to, const SceneObject& object) const {
    const auto data = _data; // a listener may replace this clip
    for (const Event& event : data->events) {
        // The fewest laps that bring the event to `from` or later. With a length of 2, an event at
        // 0.5 and `from` at 4.4, ceil(3.9 / 2) = 2 laps make it due at 4.5.
        const float laps = data->loop ? std::ceil((from - event.time) / data->length) : 0;
        const float due = event.time + laps * data->length;
        // Includes `from` but not `to`, so calls that follow on from each other neither repeat nor
        // miss an event.
        if (due < from || due >= to) continue;
        // The handle is tested just before each call, since an earlier listener may have removed a
        // later one.
        for (const auto& listener : object.getComponents<AnimationListener>())
            if (listener) safely([&] { listener->onAnimationEvent(event.name); });
    }
}

void AnimationClip::read(const Reader& reader) {
    if (reader.isNull()) {
        *this = {};
    } else if (reader.isText()) {
        // Checked before loading, so that the failure is reported at the value that holds the
        // name.
        if (!Content::exists(contentName(reader.asText())))
            reader.fail("there is no animation \"" + reader.asText() + "\"");
        *this = named(reader.asText());
    } else {
        _data = parse(reader, "");
    }
}

void AnimationClip::write(Writer writer) const {
    writer.set(_data->name);
}

} // namespace ys
