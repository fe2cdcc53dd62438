#pragma once

#include "engine/scene/template.h"
#include "framework/singletons/singleton.h"

#include <deque>
#include <map>

namespace ys {

/// Optional on the top of a pooled object.
class IPooledObject {
public:
    virtual ~IPooledObject() = default;
    virtual void OnSpawn() = 0;
    virtual void OnDestroyFromPool() = 0;
};

/// One pool of copies of a template. An object is in use while it is active. A fixed pool hands its objects out in
/// turn, also those still in use; an auto-creating one hands out a free one, and grows when there is none.
class PoolManagement {
public:
    PoolManagement(Template<> original, int initialSize, bool autoCreate)
        : _template(std::move(original)), _initialSize(initialSize), _autoCreate(autoCreate) {}

    /// Creates the first objects.
    void Initialize();
    /// Without a rotation the object keeps its own. Empty when the pool has nothing to give.
    Handle<SceneObject> SpawnFromPool(Vec3 position, std::optional<Quat> rotation = {}, SceneObject* parent = nullptr);
    template <class T>
    Handle<T> SpawnFromPool(Vec3 position, std::optional<Quat> rotation = {}, SceneObject* parent = nullptr) {
        const auto spawned = SpawnFromPool(position, rotation, parent);
        return spawned ? spawned->getComponent<T>() : nullptr;
    }
    int size() const { return int(_queue.size()); }

    /// Where new objects are created, and spawned ones go unless told otherwise.
    Handle<SceneObject> Parent;

private:
    Handle<SceneObject> CreateObject();
    Handle<SceneObject> takeNext();

    Template<> _template;
    int _initialSize;
    bool _autoCreate;
    std::deque<Handle<SceneObject>> _queue;
};

/// The scene's pools of short-lived objects, one for each tag. They exist from its first update on.
class ObjectPooler : public BaseSingleton<ObjectPooler> {
public:
    struct PoolInfo {
        std::string tag;
        Template<> original;
        int size = 0;
        bool autoCreate = false;

        void fields(Fields& f);
    };

    /// Empty for an unknown tag, and without a pooler.
    static Handle<SceneObject> Spawn(std::string_view poolTag, Vec3 position, std::optional<Quat> rotation = {},
                                     SceneObject* parent = nullptr);
    template <class T>
    static Handle<T> Spawn(std::string_view poolTag, Vec3 position, std::optional<Quat> rotation = {},
                           SceneObject* parent = nullptr) {
        const auto spawned = Spawn(poolTag, position, rotation, parent);
        return spawned ? spawned->getComponent<T>() : nullptr;
    }
    /// Hands an object back, at once or after `delay` seconds of game time. None is ignored.
    static void Destroy(SceneObject* poolObject);
    static void Destroy(SceneObject* poolObject, float delay);

    void fields(Fields& f) override;

    Handle<SceneObject> SpawnFromPool(std::string_view poolTag, Vec3 position, std::optional<Quat> rotation = {},
                                      SceneObject* parent = nullptr);
    void DestroyFromPool(SceneObject* poolObject);
    void DestroyFromPool(SceneObject* poolObject, float delay);

    std::vector<PoolInfo> pools;

private:
    int executionOrder() const override { return -100; }
    void onStart() override;
    Routine DestroyFromPoolRoutine(Handle<SceneObject> poolObject, float delay);

    std::map<std::string, PoolManagement, std::less<>> _poolDictionary;
};

} // namespace ys
