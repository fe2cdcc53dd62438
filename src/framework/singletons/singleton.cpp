/*
 * Finds and registers the one instance of each singleton class. Each class has a Slot that holds
 * its instance and whether it was destroyed, and both ways in work on it: lookUp searches the
 * scenes when someone asks before the instance is registered, and wake registers a component as it
 * awakes.
 */
#include "framework/singletons/singleton.h"

#include "engine/content/registry.h"
#include "engine/core/engine.h"
#include "engine/scene/scenes.h"
#include "platform/log.h"

namespace ys {

RootSingleton* RootSingleton::lookUp(Slot& slot) {
    if (!Engine::exists()) return nullptr;
    // A destroyed mark blocks the search only while the engine quits; otherwise it is cleared and
    // the search runs.
    if (slot._isDestroyed && Engine::current().quitting()) {
        if (!slot.persistent)
            Log::warning("[Singleton] Instance '{}' already destroyed. Returning null.", typeName(slot.type));
        return nullptr;
    }
    slot._isDestroyed = false;

    auto candidates = findObjects<RootSingleton>();
    std::erase_if(candidates, [&](const auto& candidate) { return !slot.matches(*candidate); });
    if (candidates.empty()) return nullptr;
    // Several candidates make a non-persistent lookup fail, while a persistent one logs the error
    // and takes the first.
    if (candidates.size() > 1 && !slot.persistent) {
        Log::error("[Singleton] Something went really wrong - there should never be more then 1 singletion! Reopening "
                   "the scene might fix it.\nType: {} - Thread: main",
                   typeName(slot.type));
        return nullptr;
    }
    if (candidates.size() > 1)
        Log::error("[Singleton] Something went really wrong  - there should never be more then 1 singletion! Reopening "
                   "the scene might fix it. Thread: main");
    slot._instance = candidates.front();
    // The flag makes wake return early. It stays false for a persistent instance, whose wake must
    // still run to make its object survive scene loads.
    slot._instance->_isSelfCreated = !slot.persistent;
    return slot._instance;
}

void RootSingleton::wake(Slot& slot) {
    const RootSingleton* registered = slot._instance;
    if (registered && registered->_isSelfCreated) return;

    const std::string name = typeName(slot.type);
    // An instance that a lookup registered meets itself here and goes on.
    if (registered && registered != this) {
        Log::info("[{0}::Awake] '{0}' already created! GameObject has other components, so just destroying newly "
                  "created component.",
                  name);
        destroyComponentImmediately();
        return;
    }
    slot._instance = this;
    slot._isDestroyed = false;
    if (slot.persistent) {
        object().surviveSceneLoads();
        Log::info("[{}::Awake] SingletonDontDestroy object initialized.", name);
    } else {
        Log::info("[{}::Awake] BaseSingleton object initialized.", name);
    }
}

} // namespace ys
