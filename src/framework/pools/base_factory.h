#pragma once

#include "engine/scene/template.h"
#include "framework/singletons/singleton.h"

#include <map>
#include <stdexcept>

namespace ys {

class IPoolable;

/// A factory as its objects see it.
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual void releaseItem(IPoolable& poolable) = 0;
};

/// Implemented by the component on the top of an object that a factory hands out.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    /// Once, when it is created.
    virtual void initialize(Handle<IFactory> factory) = 0;
    /// Each time it is handed out again.
    virtual void prepare() = 0;
    /// Hands itself back to its factory.
    virtual void release() = 0;

    SceneObject& transform() const { return dynamic_cast<const Component&>(*this).object(); }
};

/// The stock of a BaseFactory, with kinds as numbers.
class FactoryStock {
public:
    using Lists = std::map<int, std::vector<Handle<IPoolable>>>;

    /// Empties the lists and makes the container below `owner`.
    void reset(SceneObject& owner);
    Handle<IPoolable> create(const Template<>& original, IFactory& factory);
    /// Hands out the object that has waited longest, if there is one.
    Handle<IPoolable> reuse(int kind);
    void takeBack(IPoolable& poolable);

    Lists _availableObjects;
    Lists _inUseObjects;
    /// Holds the new and the returned objects.
    Handle<SceneObject> _parent;

private:
    int _entityID = 0;
};

/// Hands out objects by kind, takes them back and reuses them before it copies the kind's template. It works from its
/// first update on, and it and its objects survive scene loads.
template <class TType>
class BaseFactory : public SingletonDontDestroy<BaseFactory<TType>>, public IFactory {
public:
    /// A new object is still below the container and is not prepared; a reused one is detached, active and prepared.
    Handle<IPoolable> bringObject(TType type) {
        if (const auto reused = _stock.reuse(int(type))) return reused;
        const auto created = createObject(bringTemplate(type));
        _stock._inUseObjects[int(type)].push_back(created);
        return created;
    }
    /// Throws for an object that is not handed out.
    void releaseItem(IPoolable& poolable) override { _stock.takeBack(poolable); }

protected:
    /// A subclass calls this first.
    virtual void initialize() { _stock.reset(this->object()); }
    virtual Template<> bringTemplate(TType) {
        throw std::logic_error("[BaseFactory::onBringPrefab] is not overrided on subclass.");
    }
    /// With cachePoolable, stocks objects ahead of need.
    Handle<IPoolable> createObject(const Template<>& original) { return _stock.create(original, *this); }
    void cachePoolable(Handle<IPoolable> poolable, TType type) {
        _stock._availableObjects[int(type)].push_back(poolable);
    }

    FactoryStock _stock;

private:
    void onStart() override { initialize(); }
};

} // namespace ys
