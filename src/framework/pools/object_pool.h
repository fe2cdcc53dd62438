#pragma once

#include "framework/singletons/singleton.h"

#include <map>

namespace ys {

/// On an object of an ObjectPool, or on one of its children.
class IPooledEntity {
public:
    virtual ~IPooledEntity() = default;
    virtual int categoryType() const = 0;
    virtual int entityType() const = 0;
    virtual void release() = 0;
    virtual void prepareForReuse() = 0;
};

/// A pool of objects that its callers make, keyed by a category and a kind within it.
class ObjectPool : public BaseSingleton<ObjectPool> {
public:
    using Entities = std::vector<Handle<SceneObject>>;
    using Generator = std::function<Handle<SceneObject>()>;

    /// A free object, or else a new one. Empty when there is neither.
    Handle<SceneObject> acquire(int categoryType, int entityType, const Generator& generatorFunction = {});
    /// The free ones first. These are neither renamed nor prepared.
    Entities acquire(int categoryType, int entityType, int count, const Generator& generatorFunction = {});
    /// Ignores an object that is not in use.
    void release(SceneObject& entity);
    /// All count as being of the first one's kind.
    void release(const Entities& entities);

private:
    using Kind = std::pair<int, int>;

    void onDisable() override;
    static Kind kindOf(const SceneObject& entity);
    Handle<SceneObject> takeFree(Kind kind);
    void markInUse(Kind kind, SceneObject& entity);
    void markFree(Kind kind, SceneObject& entity);

    std::map<Kind, Entities> _availableDict;
    std::map<Kind, Entities> _inUseDict;
    static inline unsigned s_entityCount = 0;
};

} // namespace ys
