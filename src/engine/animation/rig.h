#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/core/object.h"

namespace ys {

/// The parts below an object that clips move. Samples of any number of clips are summed and then applied together.
/// A part's rest pose is the one it has when a clip first names it; only properties that a clip has keyed are written.
class Rig {
public:
    void add(SceneObject& root, const AnimationClip& clip, float time, float weight = 1);
    /// Poses the parts by what was added since the last call; those that nothing moved go back to rest.
    void apply();

private:
    struct Part {
        Handle<SceneObject> object;
        Vec3 restPosition, restAngles, restScale;
        bool restActive = true;
        bool moves = false, turns = false, scales = false, switches = false;
        Vec3 offset, angles, growth;
        float activity = 0; // towards 1 it is switched on, towards -1 off
    };
    struct Binding {
        AnimationClip clip;
        std::vector<int> parts; // for each track; -1 when the part is missing
    };

    const Binding& bind(SceneObject& root, const AnimationClip& clip);
    int bindPart(SceneObject& root, const AnimationTrack& track);

    std::vector<Part> _parts;
    std::vector<Binding> _bindings;
};

} // namespace ys
