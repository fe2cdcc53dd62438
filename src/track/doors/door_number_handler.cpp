/*
 * Shows a number, with a plus only above zero, and scales it to 2 while it flies for 0.3 seconds
 * to the position the target had at the call, then destroys its own object.
 */
#include "track/doors/door_number_handler.h"

#include "engine/content/registry.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"

namespace ys {

REGISTER(DoorNumberHandler);

void DoorNumberHandler::setTarget(float value, const SceneObject& target) {
    constexpr float seconds = 0.3f;
    getComponent<Text>()->setText((value > 0 ? "+" : "") + toText(value));
    tweenScale(object(), 2.f, seconds);
    tweenMove(object(), target.position(), seconds).ease(Ease::Linear).link(this).onComplete([this] {
        object().destroy();
    });
}

} // namespace ys
