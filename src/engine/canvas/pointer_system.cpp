/*
 * Follows each finger from press to lift and sends its events to the handlers found by bubbling up
 * from the topmost target. The press fixes who gets the release and the click; a drag taken by
 * another object revokes both. Each finger's state lives in _fingers until the run after its lift,
 * so isOverInterface() can still answer for the frame in which it ended.
 */
#include "engine/canvas/pointer_system.h"

#include "engine/canvas/canvas_items.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/input.h"

#include <ranges>

namespace ys {
namespace {

constexpr float dragThreshold = 18; // screen units

template <class Handler>
std::vector<Handle<Handler>> handlersOn(const SceneObject* object) {
    if (!object) return {};
    auto handlers = object->getComponents<Handler>();
    // Disabled handlers count as absent, so bubble() passes over them to the parent.
    std::erase_if(handlers, [](const auto& handler) { return !handler.template as<Component>()->activeAndEnabled(); });
    return handlers;
}

template <class Handler>
Handle<SceneObject> bubble(SceneObject* object) {
    while (object && handlersOn<Handler>(object).empty()) object = object->parent();
    return object;
}

template <class Handler>
void send(const SceneObject* object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    for (const auto& handler : handlersOn<Handler>(object))
        if (handler) safely([&] { (handler.get()->*method)(event); });
}

} // namespace

void PointerSystem::run(Phase phase) {
    if (phase != Phase::Events) return;
    std::erase_if(_fingers, [](const auto& entry) { return entry.second.lifted; });
    for (const Touch& touch : Input::touches()) {
        Finger& finger = _fingers[touch.fingerId];
        if (touch.phase == TouchPhase::Began) {
            press(finger, touch);
            continue;
        }
        // Between press and lift no answer is stored, and isOverInterface() casts a ray at the
        // current position instead.
        finger.wasOver.reset();
        finger.event.delta = touch.position - std::exchange(finger.event.position, touch.position);
        if (enabled && finger.event.delta != Vec2()) move(finger);
        // With input switched off in mid-touch, the lift counts as cancelled: release and end of
        // drag are still sent, the click is not.
        if (touch.isOver()) lift(finger, touch.phase == TouchPhase::Canceled || !enabled);
    }
}

void PointerSystem::press(Finger& finger, const Touch& touch) {
    const auto target = Pointer::raycast(touch.position);
    // Assigning a whole new Finger drops what an earlier touch with the same id left behind. The
    // ray was cast before any handler could change the interface.
    finger = {.event{touch.fingerId, touch.position, {}, touch.position}, .wasOver = bool(target)};
    // The receivers stay empty here, and send() does nothing for a null object, so this touch
    // remains silent even if input is switched on before it lifts.
    if (!enabled) return;
    finger.event.pressed = target;
    const auto down = bubble<PointerDownHandler>(target);
    finger.release = handlersOn<PointerUpHandler>(down).empty() ? bubble<PointerUpHandler>(target) : down;
    finger.click = bubble<PointerClickHandler>(target);
    send(down, &PointerDownHandler::onPointerDown, finger.event);
}

void PointerSystem::move(Finger& finger) {
    const Vec2 travelled = finger.event.position - finger.event.pressPosition;
    // A move of (12, 14) is about 18.4 long and starts a drag. If nobody accepts, dragging stays
    // false and the question is put again on the next move.
    if (!finger.event.dragging && glm::length(travelled) >= dragThreshold) beginDrag(finger, travelled);
    send(finger.drag, &DragHandler::onDrag, finger.event);
}

void PointerSystem::beginDrag(Finger& finger, Vec2 travelled) {
    const auto accepts = [&](const auto& handler) { return handler->acceptsDrag(travelled); };
    SceneObject* taker = finger.event.pressed;
    while (taker && std::ranges::none_of(handlersOn<DragHandler>(taker), accepts)) taker = taker->parent();
    if (!taker) return;
    finger.drag = taker;
    finger.event.dragging = true;
    // An object that takes the drag itself keeps its click; on any other object the click is lost.
    if (finger.click != taker) finger.click = nullptr;
    if (finger.release != taker)
        send(std::exchange(finger.release, nullptr), &PointerUpHandler::onPointerUp, finger.event);
    send(finger.drag, &DragHandler::onBeginDrag, finger.event);
}

void PointerSystem::lift(Finger& finger, bool cancelled) {
    const auto target = Pointer::raycast(finger.event.position);
    finger.wasOver = bool(target);
    finger.lifted = true;
    // Decided before the release is sent, as its handlers may change the interface. Press and lift
    // may hit different children, as long as both bubble to the same click handler.
    const bool clicked = !cancelled && bubble<PointerClickHandler>(target).get() == finger.click.get();
    send(finger.release, &PointerUpHandler::onPointerUp, finger.event);
    if (clicked) send(finger.click, &PointerClickHandler::onPointerClick, finger.event);
    send(finger.drag, &DragHandler::onEndDrag, finger.event);
}

bool PointerSystem::isOverInterface(int fingerId) const {
    const auto found = _fingers.find(fingerId);
    if (found == _fingers.end()) return false;
    const Finger& finger = found->second;
    return finger.wasOver ? *finger.wasOver : bool(Pointer::raycast(finger.event.position));
}

bool Pointer::isOverInterface(int fingerId) {
    return systemOf<PointerSystem>().isOverInterface(fingerId);
}

std::vector<Handle<SceneObject>> Pointer::raycastAll(Vec2 point) {
    std::vector<Handle<SceneObject>> targets;
    const CanvasItems screen = screenItems();
    // Walks from the last item to the first to get the topmost first; neighbouring items of one
    // object yield a single entry.
    for (const CanvasItem& item : screen.items | std::views::reverse)
        if (screen.isHit(item, point) && (targets.empty() || targets.back() != item.object))
            targets.emplace_back(item.object);
    return targets;
}

Handle<SceneObject> Pointer::raycast(Vec2 point) {
    return screenItems().topTarget(point);
}

Handle<SceneObject> Pointer::clickHandlerOf(SceneObject* target) {
    return bubble<PointerClickHandler>(target);
}

void Pointer::click(SceneObject& target, const PointerEvent& event) {
    // Goes straight to the handler, so it works while touches are switched off.
    send(clickHandlerOf(&target), &PointerClickHandler::onPointerClick, event);
}

void Pointer::setEnabled(bool enabled) {
    systemOf<PointerSystem>().enabled = enabled;
}

} // namespace ys
