/*
 * Serves objects by tag from queues in which an object stays listed while it is in use, so its
 * active state is what marks it as taken. onStart builds and fills a PoolManagement for each row
 * of pools. A spawn looks up the pool, lets takeNext pick an object, puts it at the back of the
 * queue, places it and switches it on. DestroyFromPool tells the object, switches it off and moves
 * it below the pooler, and has no queue to update.
 */
#include "framework/pools/object_pooler.h"

#include "engine/content/fields.h"

namespace ys {

REGISTER(ObjectPooler);

void PoolManagement::Initialize() {
    for (int i = 0; i < _initialSize; ++i) _queue.push_back(CreateObject());
}

Handle<SceneObject> PoolManagement::CreateObject() {
    const auto created = instantiate(_template, Parent);
    created->setActive(false);
    return created;
}

/// Takes the object off the queue.
Handle<SceneObject> PoolManagement::takeNext() {
    // Makes one turn of the queue at most, counted beforehand because busy objects go to the back.
    // With A active and B free, an auto-creating pool moves A behind B and returns B, while a
    // fixed pool returns A at once.
    for (std::size_t left = _queue.size(); left > 0; --left) {
        const auto front = _queue.front();
        _queue.pop_front();
        if (!_autoCreate || !front || !front->activeSelf()) return front;
        _queue.push_back(front);
    }
    return _autoCreate ? CreateObject() : nullptr;
}

Handle<SceneObject> PoolManagement::SpawnFromPool(Vec3 position, std::optional<Quat> rotation, SceneObject* parent) {
    const auto spawned = takeNext();
    if (!spawned) return nullptr;
    _queue.push_back(spawned);

    // Has to be read before setActive(true) below, which would hide that a fixed pool is taking an
    // object still in use. Such an object gets OnDestroyFromPool first, so its old use is closed
    // before OnSpawn begins the next.
    const bool wasInUse = spawned->activeSelf();
    spawned->setParent(parent ? parent : Parent.get());
    spawned->setPosition(position);
    if (rotation) spawned->setRotation(*rotation);
    spawned->setActive(true);
    if (const auto pooled = GetCachedComponent<IPooledObject>(*spawned)) {
        if (wasInUse) pooled->OnDestroyFromPool();
        pooled->OnSpawn();
    }
    return spawned;
}

void ObjectPooler::PoolInfo::fields(Fields& f) {
    f("tag", tag)("template", original)("size", size)("autoCreate", autoCreate);
}

void ObjectPooler::fields(Fields& f) {
    f("pools", pools);
}

void ObjectPooler::onStart() {
    for (const PoolInfo& row : pools) {
        const auto [entry, isNew] = _poolDictionary.try_emplace(row.tag, row.original, row.size, row.autoCreate);
        if (!isNew) throw ContentError("[ObjectPooler::Start] Two pools have the tag " + row.tag);
        // Set before Initialize, since CreateObject instantiates below Parent.
        entry->second.Parent = object();
        entry->second.Initialize();
    }
}

Handle<SceneObject> ObjectPooler::Spawn(std::string_view poolTag, Vec3 position, std::optional<Quat> rotation,
                                        SceneObject* parent) {
    const auto pooler = instance();
    return pooler ? pooler->SpawnFromPool(poolTag, position, rotation, parent) : nullptr;
}

void ObjectPooler::Destroy(SceneObject* poolObject) {
    if (const auto pooler = instance()) pooler->DestroyFromPool(poolObject);
}

void ObjectPooler::Destroy(SceneObject* poolObject, float delay) {
    if (const auto pooler = instance()) pooler->DestroyFromPool(poolObject, delay);
}

Handle<SceneObject> ObjectPooler::SpawnFromPool(std::string_view poolTag, Vec3 position, std::optional<Quat> rotation,
                                                SceneObject* parent) {
    const auto pool = _poolDictionary.find(poolTag);
    return pool == _poolDictionary.end() ? nullptr : pool->second.SpawnFromPool(position, rotation, parent);
}

void ObjectPooler::DestroyFromPool(SceneObject* poolObject) {
    if (!poolObject) return;
    if (const auto pooled = poolObject->getComponent<IPooledObject>()) pooled->OnDestroyFromPool();
    poolObject->setActive(false);
    poolObject->setParent(&object());
}

void ObjectPooler::DestroyFromPool(SceneObject* poolObject, float delay) {
    if (poolObject) start(DestroyFromPoolRoutine(poolObject, delay));
}

Routine ObjectPooler::DestroyFromPoolRoutine(Handle<SceneObject> poolObject, float delay) {
    co_await seconds(delay);
    // The handle is turned into a pointer only after the wait, so the null check in
    // DestroyFromPool sees the object as it is by then.
    DestroyFromPool(poolObject);
}

} // namespace ys
