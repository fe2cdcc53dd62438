#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/content/data_asset.h"

namespace ys {

/// Names a state or a parameter, by its text or by the hash of that text. The default names nothing.
struct AnimatorId {
    int hash = 0;

    constexpr AnimatorId() = default;
    constexpr AnimatorId(int nameHash) : hash(nameHash) {}
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}
    constexpr AnimatorId(std::string_view name) {
        unsigned value = 0;
        for (const char letter : name) value = (value ^ static_cast<unsigned char>(letter)) * 16777619u;
        hash = static_cast<int>(value);
    }

    explicit operator bool() const { return hash != 0; }
    bool operator==(const AnimatorId&) const = default;
    void read(const Reader& reader);
};

struct AnimatorState {
    AnimatorId id;
    AnimationClip clip;
    float speed = 1;
    /// Multiplies the speed.
    AnimatorId speedParameter;
    /// Shifts a loop by a share of its length.
    AnimatorId offsetParameter;
    /// Entering it: when the trigger is set, or while the flag is true.
    AnimatorId trigger, when;
    /// The state that follows the end of the clip, or the `when` flag turning false.
    AnimatorId next;
    /// Seconds over which it takes over.
    float fade = 0.1f;
    /// Plays once on top of the current state, which goes on.
    bool overlay = false;
    /// No trigger or flag leads away from it.
    bool final = false;
};

/// The states of an Animator and what leads to them. It starts in the first.
class AnimatorController : public DataAsset {
public:
    struct States {
        std::vector<AnimatorState> list;
        void read(const Reader& reader);
    };

    void fields(Fields& f) override;
    const std::vector<AnimatorState>& states() const { return _states.list; }
    const AnimatorState* find(AnimatorId id) const;

private:
    States _states;
};

} // namespace ys
