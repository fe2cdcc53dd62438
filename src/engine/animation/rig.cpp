/*
 * Blends clips onto scene objects in two phases. add() resolves a clip's tracks to parts, once per
 * clip, and accumulates weighted differences from rest; apply() writes rest plus sum to the
 * objects and clears the sums. Clips that move the same object share one part, which is what lets
 * them blend.
 */
#include "engine/animation/rig.h"

#include "engine/scene/component.h"
#include "platform/log.h"

namespace ys {
namespace {

/// Each name of the path is looked for at any depth below the one before.
Handle<SceneObject> findPart(SceneObject& root, std::string_view path) {
    // The path "arm/hand" finds "arm" anywhere below the root, then "hand" anywhere below that. A
    // name without a slash ends the recursion.
    if (path == ".") return root;
    const size_t slash = path.find('/');
    const auto found = root.findDescendant(path.substr(0, slash));
    return found && slash != path.npos ? findPart(*found, path.substr(slash + 1)) : found;
}

} // namespace

void Rig::add(SceneObject& root, const AnimationClip& clip, float time, float weight) {
    const Binding& binding = bind(root, clip);
    for (size_t i = 0; i < binding.parts.size(); ++i) {
        if (binding.parts[i] < 0) continue;
        Part& part = _parts[binding.parts[i]];
        const AnimationTrack& track = clip.tracks()[i];
        if (track.position) part.offset += weight * track.position.sample(time);
        if (track.rotation) part.angles += weight * track.rotation.sample(time);
        // Scale is summed as its distance from 1, so a sample of 2 at weight 0.5 makes the part
        // 1.5 times its rest scale.
        if (track.scale) part.growth += weight * (track.scale.sample(time) - 1.f);
        // Maps on to +1 and off to -1, which makes blending a weighted vote: on at 0.75 against
        // off at 0.25 gives 0.5, so on. A tie of 0 falls back to the rest state.
        if (track.active) part.activity += weight * (2 * track.active.sample(time).x - 1);
    }
}

void Rig::apply() {
    // By index and by copy: switching a part on runs game code, which may come back here.
    for (size_t i = 0; i < _parts.size(); ++i) {
        const Part part = _parts[i];
        // Cleared before the setters run, so samples added by code they call start from zero and
        // are not wiped afterwards.
        _parts[i].offset = _parts[i].angles = _parts[i].growth = {};
        _parts[i].activity = 0;
        SceneObject* object = part.object;
        if (!object) continue;
        if (part.moves) object->setLocalPosition(part.restPosition + part.offset);
        if (part.turns) object->setLocalEulerAngles(part.restAngles + part.angles);
        if (part.scales) object->setLocalScale(part.restScale * (1.f + part.growth));
        if (part.switches) object->setActive(part.activity == 0 ? part.restActive : part.activity > 0);
    }
}

const Rig::Binding& Rig::bind(SceneObject& root, const AnimationClip& clip) {
    const auto known = std::ranges::find(_bindings, clip, &Binding::clip);
    if (known != _bindings.end()) return *known;
    Binding binding{clip};
    for (const AnimationTrack& track : clip.tracks()) binding.parts.push_back(bindPart(root, track));
    // A binding is kept even when parts are missing, so the warning comes once per clip. The
    // reference holds until the next clip is bound.
    return _bindings.emplace_back(std::move(binding));
}

int Rig::bindPart(SceneObject& root, const AnimationTrack& track) {
    SceneObject* object = findPart(root, track.path);
    if (!object) {
        Log::warning("A clip moves \"{}\", which {} does not have", track.path, root.path());
        return -1;
    }
    auto part = std::ranges::find_if(_parts, [&](const Part& known) { return known.object.get() == object; });
    if (part == _parts.end())
        part = _parts.insert(part, {object, object->localPosition(), object->localEulerAngles(), object->localScale(),
                                    object->activeSelf()});
    // Flags gather over all clips that name the part, so a property keyed by one of them is
    // written even while another plays.
    part->moves |= bool(track.position);
    part->turns |= bool(track.rotation);
    part->scales |= bool(track.scale);
    part->switches |= bool(track.active);
    // An index, because growing _parts would invalidate a pointer.
    return int(part - _parts.begin());
}

} // namespace ys
