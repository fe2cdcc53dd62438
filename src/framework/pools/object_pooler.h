#pragma once

#include "engine/scene/template.h"
#include "framework/singletons/singleton.h"

#include <deque>
#include <map>
#include <typeindex>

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
        return spawned ? GetCachedComponent<T>(*spawned) : nullptr;
    }
    /// The object's component of type T. The first lookup is remembered, also when it found none.
    template <class T>
    Handle<T> GetCachedComponent(const SceneObject& pooled) {
        const ObjectId id = pooled.objectId();
        auto& components = _cachedComponents[std::uint64_t{id.slot} << 32 | id.generation];
        const auto [entry, isNew] = components.try_emplace(typeid(T));
        if (isNew) entry->second = dynamic_cast<Component*>(pooled.getComponent<T>().get());
        return dynamic_cast<T*>(entry->second.get());
    }
    int size() const { return int(_queue.size()); }
    int InitialSize() const { return _initialSize; }
    bool AutoCreate() const { return _autoCreate; }

    /// Where new objects are created, and spawned ones go unless told otherwise.
    Handle<SceneObject> Parent;

private:
    Handle<SceneObject> CreateObject();
    Handle<SceneObject> takeNext();

    Template<> _template;
    int _initialSize;
    bool _autoCreate;
    std::deque<Handle<SceneObject>> _queue;
    /// By object, then by type. Never cleared.
    std::map<std::uint64_t, std::map<std::type_index, Handle<Component>>> _cachedComponents;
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
        const auto pooler = instance();
        return pooler ? pooler->SpawnFromPool<T>(poolTag, position, rotation, parent) : nullptr;
    }
    /// Hands an object back, at once or after `delay` seconds of game time. None is ignored.
    static void Destroy(SceneObject* poolObject);
    static void Destroy(SceneObject* poolObject, float delay);

    void fields(Fields& f) override;

    Handle<SceneObject> SpawnFromPool(std::string_view poolTag, Vec3 position, std::optional<Quat> rotation = {},
                                      SceneObject* parent = nullptr);
    /// The spawned object's component of type T, through its pool's cache.
    template <class T>
    Handle<T> SpawnFromPool(std::string_view poolTag, Vec3 position, std::optional<Quat> rotation = {},
                            SceneObject* parent = nullptr) {
        const auto pool = _poolDictionary.find(poolTag);
        return pool == _poolDictionary.end() ? nullptr : pool->second.SpawnFromPool<T>(position, rotation, parent);
    }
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
