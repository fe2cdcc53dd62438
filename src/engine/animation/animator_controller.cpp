/*
 * Reads the state list of an animator from content and looks states up by id. Order matters, as it
 * decides the starting state and which flag or trigger is met first. Pointers from find() point
 * into the list and dangle once it is read again.
 */
#include "engine/animation/animator_controller.h"

#include "engine/content/fields.h"

namespace ys {

REGISTER(AnimatorController);

void AnimatorId::read(const Reader& reader) {
    *this = reader.asText();
}

void AnimatorController::States::read(const Reader& reader) {
    list.clear();
    for (const std::string_view name : reader.keys()) {
        AnimatorState& state = list.emplace_back(AnimatorState{name});
        const Reader source = reader[name];
        // A bare text is shorthand for a state with just a clip and default settings.
        if (source.isText()) {
            state.clip.read(source);
            continue;
        }
        Fields f;
        f("clip", state.clip)("speed", state.speed)("speedParameter", state.speedParameter);
        f("offsetParameter", state.offsetParameter)("trigger", state.trigger)("when", state.when);
        f("next", state.next)("fade", state.fade)("overlay", state.overlay)("final", state.final);
        f.read(source);
        // Asks the source rather than the list, so a state may name one that comes later.
        if (state.next && !reader.has(source["next"].asText())) source["next"].fail("there is no such state");
    }
}

void AnimatorController::fields(Fields& f) {
    f("states", _states);
}

const AnimatorState* AnimatorController::find(AnimatorId id) const {
    const auto found = std::ranges::find(states(), id, &AnimatorState::id);
    return found == states().end() ? nullptr : &*found;
}

} // namespace ys
