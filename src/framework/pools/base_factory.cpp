/*
 * Keeps pooled objects in two maps of lists by kind, one for those available and one for those in
 * use. create makes a new object but enters it in neither; reuse moves one from available to in
 * use, and takeBack moves it back. reset has to come first, as it makes the container that create
 * and takeBack put objects under.
 */
#include "framework/pools/base_factory.h"

#include <fmt/format.h>

namespace ys {

void FactoryStock::reset(SceneObject& owner) {
    _availableObjects.clear();
    _inUseObjects.clear();
    _parent = SceneObject::create("_Container", &owner);
    _entityID = 0;
}

Handle<IPoolable> FactoryStock::create(const Template<>& original, IFactory& factory) {
    // The template is checked before anything is instantiated, so a refusal leaves no stray object
    // behind.
    if (!original->getComponent<IPoolable>())
        throw std::logic_error(fmt::format("[{}::createObject] {} is not implementing IPoolable interface!",
                                           _parent->parent()->name(), original->name()));
    const auto created = instantiate(original, &*_parent);
    const auto poolable = created->getComponent<IPoolable>();
    poolable->initialize(factory);
    created->setName(fmt::format("{}_{}", created->name(), _entityID++));
    return poolable;
}

Handle<IPoolable> FactoryStock::reuse(int kind) {
    for (auto& available = _availableObjects[kind]; !available.empty();) {
        const auto poolable = available.front();
        available.erase(available.begin());
        // The handle of an object that has since been destroyed is empty; it is dropped and the
        // next one tried.
        if (!poolable) continue;
        _inUseObjects[kind].push_back(poolable);
        poolable->transform().setParent(nullptr);
        poolable->transform().setActive(true);
        // prepare comes last, when the object is already listed as in use, detached and active.
        poolable->prepare();
        return poolable;
    }
    return nullptr;
}

void FactoryStock::takeBack(IPoolable& poolable) {
    SceneObject& item = poolable.transform();
    item.setParent(_parent);
    item.setActive(false);

    for (auto& [kind, inUse] : _inUseObjects) {
        // The caller does not give the kind, so each list is searched for the object.
        if (!std::erase(inUse, &poolable)) continue;
        _availableObjects[kind].emplace_back(poolable);
        return;
    }
    // Taking the same object back twice ends here, because the first call removed it from the
    // lists in use.
    std::vector<int> kinds;
    for (const auto& entry : _inUseObjects) kinds.push_back(entry.first);
    throw std::logic_error(
        fmt::format("[{0}::releaseItem PoolableItem {1} could NOT be found in any pool list. In Use Dict Keys:{2}]",
                    _parent->parent()->name(), item.name(), fmt::join(kinds, ",")));
}

} // namespace ys
