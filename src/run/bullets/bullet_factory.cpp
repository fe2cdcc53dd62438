/*
 * Hands out bullets by kind from one stock that outlives scenes, and tidies that stock at each
 * scene load. bring notes the kind and takes a bullet from the base factory; bringTemplate answers
 * from a dictionary built on awake. On a scene load the bullets still out are released first, then
 * the starting weapon's kind is looked up, and only then are the idle lists purged, because the
 * purge spares that kind.
 */
#include "run/bullets/bullet_factory.h"

#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "progress/definitions/weapon_so.h"
#include "progress/inventory/inventory_manager.h"

#include <algorithm>

namespace ys {

REGISTER(BulletFactory);

Handle<Bullet> BulletFactory::bring(BulletType type) {
    auto& factory = static_cast<BulletFactory&>(*instance());
    // Noting the kind here is what spares its idle bullets from the purge at the next scene load.
    factory._kindsInUse.insert(type);
    const auto bullet = factory.bringObject(type).as<Bullet>();
    bullet->object().setParent(nullptr);
    return bullet;
}

void BulletFactory::fields(Fields& f) {
    f("_bulletTemplates", _bulletTemplates)("_initialCacheCount", _initialCacheCount);
}

void BulletFactory::onAwake() {
    BaseFactory::onAwake();
    // The base's awake may leave this object no longer alive, and then the dictionary is not
    // built.
    if (!alive()) return;
    // The key is read from the Bullet component on the template itself; of two templates with one
    // kind, the later wins.
    for (const Template<>& bullet : _bulletTemplates) _dict[bullet->getComponent<Bullet>()->type()] = bullet;
}

void BulletFactory::onEnable() {
    Scenes::loaded().add(this, &BulletFactory::onSceneLoaded);
}

void BulletFactory::onDisable() {
    Scenes::loaded().removeAll(this);
}

void BulletFactory::initialize() {
    BaseFactory::initialize();
    cacheBullets();
}

int BulletFactory::inUseCount() {
    std::size_t count = 0;
    for (const auto& [kind, inUse] : static_cast<const BulletFactory&>(*instance())._stock._inUseObjects)
        count += inUse.size();
    return int(count);
}

void BulletFactory::onSceneLoaded() {
    // The stock outlives the scene, and shots still in the air must not fly on into the next one.
    for (const auto& [kind, inUse] : FactoryStock::Lists(_stock._inUseObjects))
        for (const auto& bullet : inUse)
            if (bullet) bullet->release();
    // Those destroyed meanwhile, by a prop or with their scene, can never come back.
    for (auto& [kind, inUse] : _stock._inUseObjects) std::erase_if(inUse, [](const auto& bullet) { return !bullet; });

    if (!InventoryManager::instance()) return;
    _cacheBulletType = InventoryManager::getLevelInitWeapon()->bulletType;
    purgeBullets();
    if (_isCachedBulletBefore) checkCachedBulletCountCorrect();
}

void BulletFactory::cacheBullets() {
    _isCachedBulletBefore = true;
    for (int i = 0; i < _initialCacheCount; ++i) {
        const auto bullet = createObject(bringTemplate(_cacheBulletType));
        bullet->transform().setActive(false);
        cachePoolable(bullet, _cacheBulletType);
    }
}

void BulletFactory::purgeBullets() {
    for (auto& [kind, available] : _stock._availableObjects)
        if (BulletType(kind) != _cacheBulletType && !_kindsInUse.contains(BulletType(kind)) && !available.empty())
            start(destroyOneByOne(std::exchange(available, {})));
    _kindsInUse.clear();
}

// Takes the list by value, since the routine outlives its caller. Thirty bullets are spread over
// about 1.5 seconds.
Routine BulletFactory::destroyOneByOne(std::vector<Handle<IPoolable>> bullets) {
    for (const auto& bullet : bullets) {
        if (bullet) bullet->transform().destroy();
        co_await seconds(0.05f);
    }
}

void BulletFactory::checkCachedBulletCountCorrect() {
    const int kind = int(_cacheBulletType);
    // A kind with an entry in either list, even an empty one, is not filled again.
    if (!_stock._availableObjects.contains(kind) && !_stock._inUseObjects.contains(kind)) cacheBullets();
}

} // namespace ys
