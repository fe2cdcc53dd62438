/*
 * Keeps two lists of handles for each pair of category and entity type, one of free objects and
 * one of those handed out. acquire moves an object from the first list to the second or turns to
 * the caller's generator, and release reads the kind from the object's IPooledEntity and moves it
 * back. markInUse and markFree keep the active state in step with the lists.
 */
#include "framework/pools/object_pool.h"

#include "engine/content/registry.h"
#include "platform/log.h"

namespace ys {

REGISTER(ObjectPool);

Handle<SceneObject> ObjectPool::acquire(int categoryType, int entityType, const Generator& generatorFunction) {
    const Kind kind{categoryType, entityType};
    if (const auto reused = takeFree(kind)) {
        markInUse(kind, *reused);
        reused->getComponentInChildren<IPooledEntity>(Search::All)->prepareForReuse();
        return reused;
    }
    if (!generatorFunction) return nullptr;
    const auto created = generatorFunction();
    created->setName(created->name() + "_" + std::to_string(s_entityCount++));
    markInUse(kind, *created);
    return created;
}

ObjectPool::Entities ObjectPool::acquire(int categoryType, int entityType, int count,
                                         const Generator& generatorFunction) {
    const Kind kind{categoryType, entityType};
    Entities given;
    while (int(given.size()) < count) {
        auto entity = takeFree(kind);
        if (!entity && generatorFunction) entity = generatorFunction();
        // Ends the loop early, so the result can be shorter than count: 5 asked for with 3 free
        // and no generator gives 3.
        if (!entity) break;
        markInUse(kind, *entity);
        given.push_back(entity);
    }
    return given;
}

void ObjectPool::release(SceneObject& entity) {
    const Kind kind = kindOf(entity);
    // erase tells how many handles it removed, so a second release of the same object finds none
    // and does not list it as free twice.
    if (std::erase(_inUseDict[kind], &entity)) markFree(kind, entity);
}

void ObjectPool::release(const Entities& entities) {
    if (entities.empty()) return;
    const Kind kind = kindOf(*entities.front());
    for (const auto& entity : entities) {
        std::erase(_inUseDict[kind], entity.get());
        markFree(kind, *entity);
    }
}

void ObjectPool::onDisable() {
    _availableDict.clear();
    _inUseDict.clear();
}

ObjectPool::Kind ObjectPool::kindOf(const SceneObject& entity) {
    const auto pooled = entity.getComponentInChildren<IPooledEntity>(Search::All);
    return {pooled->categoryType(), pooled->entityType()};
}

Handle<SceneObject> ObjectPool::takeFree(Kind kind) {
    // Takes from the front while markFree adds at the back, so the object that has been free
    // longest goes first. An empty handle is dropped and the next one tried.
    for (Entities& free = _availableDict[kind]; !free.empty();) {
        const auto entity = free.front();
        free.erase(free.begin());
        if (entity) return entity;
        Log::warning("[ObjectPool::acquire] entity is null, something is really wrong here.");
    }
    return nullptr;
}

void ObjectPool::markInUse(Kind kind, SceneObject& entity) {
    _inUseDict[kind].emplace_back(entity);
    entity.setActive(true);
}

void ObjectPool::markFree(Kind kind, SceneObject& entity) {
    entity.setActive(false);
    _availableDict[kind].emplace_back(entity);
}

} // namespace ys
