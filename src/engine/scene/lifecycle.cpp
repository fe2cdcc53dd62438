/*
 * Drives the callbacks of components from flags and queues. Activity spreads down the tree first,
 * then the affected components wake and are enabled; a newly enabled one waits in _unstarted until
 * the next step, which starts it and puts it on the step lists. Destruction says farewell, then
 * expires the handles, and detached memory waits in the graveyard until freeDestroyed. Callbacks
 * may change the tree, so flags are set before a callback runs and loops test their handles again.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/frame_clock.h"
#include "engine/scene/scenes.h"

#include <algorithm>

namespace ys {

void Lifecycle::refreshActive(SceneObject& object) {
    // A root has no parent and counts as active when it belongs to a scene, so a tree without a
    // scene never wakes.
    const bool parentActive = object._parent ? object._parent->_activeInHierarchy : object._scene != nullptr;
    const bool active = parentActive && object._activeSelf && !object._dying;
    if (active == object._activeInHierarchy) return;

    Components affected;
    spreadActive(object, active, affected);
    sortByOrder(affected);
    for (const auto& component : affected)
        if (component) wake(*component);
    for (const auto& component : affected)
        if (component) refreshEnabled(*component);
}

void Lifecycle::spreadActive(SceneObject& object, bool active, Components& affected) {
    object._activeInHierarchy = active;
    for (const auto& component : object._components) {
        if (!active) component->stopAllRoutines();
        affected.emplace_back(*component);
    }
    // A switched-off child is inactive already, whatever happens above it, so its whole branch can
    // be passed over.
    for (const auto& child : object._children)
        if (child->_activeSelf && !child->_dying) spreadActive(*child, active, affected);
}

void Lifecycle::sortByOrder(Components& components) {
    const auto order = [](const Handle<Component>& component) { return component ? component->executionOrder() : 0; };
    if (!std::ranges::is_sorted(components, {}, order)) std::ranges::stable_sort(components, {}, order);
}

void Lifecycle::finishTree(SceneObject& top) {
    for (const auto& component : top.getComponentsInChildren<Component>(Search::All))
        if (component) safely([&] { component->onLoaded(); });
    if (top._parent) top._parent->notifyChildrenChanged();
    refreshActive(top);
}

void Lifecycle::attach(Component& component) {
    safely([&] { component.onLoaded(); });
    wake(component);
    refreshEnabled(component);
}

void Lifecycle::wake(Component& component) {
    if (component._awake || component._dying || !component.object()._activeInHierarchy) return;
    // Set before the callback, so an onAwake that switches its object off and on is not called
    // again.
    component._awake = true;
    safely([&] { component.onAwake(); });
}

void Lifecycle::refreshEnabled(Component& component) {
    const bool live =
        component._awake && component._enabled && !component._dying && component.object()._activeInHierarchy;
    if (std::exchange(component._live, live) == live) return;
    if (!live) return safely([&] { component.onDisable(); });

    // Disabled and enabled again between two runs, a component has entries with counts 1 and 2;
    // only the second still matches, so it steps once.
    ++component._enableCount;
    if (component._started)
        enlist(component);
    else
        _unstarted.emplace_back(component);
    safely([&] { component.onEnable(); });
}

void Lifecycle::enlist(Component& component) {
    // An _idleSteps of 3 has bits 0 and 1 set, so only LateStep, number 2, gets an entry.
    for (int step = 0; step < Component::StepCount; ++step)
        if (!(component._idleSteps >> step & 1))
            _steps[step].added.push_back({component, component._enableCount, component.executionOrder()});
}

void Lifecycle::startPending() {
    while (!_unstarted.empty()) {
        // Taken out whole, because onStart may enable more components; those land in the emptied
        // list and the loop starts them too.
        Components batch = std::exchange(_unstarted, {});
        sortByOrder(batch);
        for (const auto& component : batch) {
            // One enabled twice before its start is queued twice; _started stops the second. One
            // disabled meanwhile is dropped, and queued again when it is enabled.
            if (!component || !component->_live || component->_started) continue;
            component->_started = true;
            enlist(*component);
            safely([&] { component->onStart(); });
        }
    }
}

void Lifecycle::fixedUpdate() {
    runStep(Component::FixedStep, &Component::onFixedUpdate);
}

void Lifecycle::update() {
    runStep(Component::FrameStep, &Component::onUpdate);
}

void Lifecycle::lateUpdate() {
    runStep(Component::LateStep, &Component::onLateUpdate);
}

void Lifecycle::runStep(Component::Step step, void (Component::*callback)()) {
    startPending();
    // Callbacks add to `added` and not to `entries`, which is being walked; what is enabled during
    // a step joins at its next run.
    auto& [entries, added] = _steps[step];
    if (!added.empty()) {
        entries.insert(entries.end(), added.begin(), added.end());
        added.clear();
        if (!std::ranges::is_sorted(entries, {}, &StepEntry::order))
            std::ranges::stable_sort(entries, {}, &StepEntry::order);
    }

    std::size_t kept = 0;
    // Packs the list as it goes: of A, B, C with B disabled, C moves to place 1 and the size
    // becomes 2. The write position cannot pass the entry being read.
    for (const StepEntry& entry : entries) {
        Component* const component = entry.component;
        if (!component || !component->_live || component->_enableCount != entry.enableCount) continue;
        // The callback may destroy the component; bury keeps its memory, so freeDestroyed must not
        // run inside a step.
        safely([&] { (component->*callback)(); });
        if (!(component->_idleSteps >> step & 1)) entries[kept++] = entry;
    }
    entries.resize(kept);
}

void Lifecycle::destroyLater(Object& target, float delay) {
    _doomed.push_back({target, FrameClock::current().now + std::max(delay, 0.f)});
}

void Lifecycle::destroyDue() {
    const double now = FrameClock::current().now + FrameClock::tolerance;
    // By index: what dies may doom more.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        const Doomed doomed = _doomed[i];
        if (doomed.time > now) continue;
        if (const auto object = doomed.target.as<SceneObject>()) destroyNow(*object);
        if (const auto component = doomed.target.as<Component>()) destroyNow(*component);
    }
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.target; });
}

void Lifecycle::destroyNow(SceneObject& object) {
    if (!object.alive() || std::exchange(object._dying, true)) return;
    // With _dying set this switches the whole tree off, so its live components get onDisable
    // before the farewells below.
    refreshActive(object);
    for (const auto& component : object.getComponentsInChildren<Component>(Search::All))
        if (component) sayFarewell(*component);
    expireTree(object);
    if (SceneObject* parent = object._parent) {
        bury(object.detach());
        parent->notifyChildrenChanged();
    }
}

void Lifecycle::destroyNow(Component& component) {
    if (!component.alive() || component._dying) return;
    sayFarewell(component);
    component.expire();
    auto& siblings = component.object()._components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    bury(std::move(*place));
    siblings.erase(place);
}

void Lifecycle::sayFarewell(Component& component) {
    if (std::exchange(component._dying, true)) return;
    if (std::exchange(component._live, false)) safely([&] { component.onDisable(); });
    if (component._awake) safely([&] { component.onDestroy(); });
}

void Lifecycle::expireTree(SceneObject& object) {
    object.expire();
    object._dying = true;
    for (const auto& component : object._components) component->expire();
    for (const auto& child : object._children) expireTree(*child);
}

// Swaps the list out before clearing it, as a destructor may bury more, and repeats until nothing
// is left.
void Lifecycle::freeDestroyed() {
    while (!_graveyard.empty()) std::exchange(_graveyard, {}).clear();
}

Lifecycle::Components Lifecycle::awakeComponents() {
    Components components = findObjects<Component>();
    std::erase_if(components, [](const auto& component) { return !component->_awake; });
    sortByOrder(components);
    return components;
}

// Losing focus sends onFocus(false) to all, then onPause(true); one list serves both rounds, and
// the handles skip what the first round destroyed.
void Lifecycle::notifyFocus(bool focused) {
    const Components components = awakeComponents();
    for (const auto& component : components)
        if (component) safely([&] { component->onFocus(focused); });
    for (const auto& component : components)
        if (component) safely([&] { component->onPause(!focused); });
}

void Lifecycle::notifyLowMemory() {
    for (const auto& component : awakeComponents())
        if (component) safely([&] { component->onLowMemory(); });
}

void Lifecycle::notifyQuit() {
    for (const auto& component : awakeComponents())
        if (component) safely([&] { component->onQuit(); });
}

} // namespace ys
