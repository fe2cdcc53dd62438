#pragma once

#include "run/bullets/bullet.h"

#include <set>

namespace ys {

class Scene;

/// The one stock of bullets, for the player, pets, guards and props. It keeps some of the starting weapon's kind ready.
class BulletFactory : public BaseFactory<BulletType> {
public:
    /// A bullet of that kind: call updateData and setBulletData on it next.
    static Handle<Bullet> bring(BulletType type);

    void fields(Fields& f) override;
    /// Throws for a kind without a template.
    Template<> bringTemplate(BulletType type) override { return _dict.at(type); }
    /// The bullets handed out and not yet back, of every kind.
    static int inUseCount();

private:
    void onAwake() override;
    void onEnable() override;
    void onDisable() override;
    void initialize() override;
    void onSceneLoaded();
    void cacheBullets();
    void purgeBullets();
    void checkCachedBulletCountCorrect();
    Routine destroyOneByOne(std::vector<Handle<IPoolable>> bullets);

    std::vector<Template<>> _bulletTemplates;
    int _initialCacheCount = 30;

    std::map<BulletType, Template<>> _dict;
    /// The kinds handed out since the last scene load. The idle stock of any other kind, such as the weapons of
    /// eras that now lie before the starting year, is freed at the next load, so that it cannot pile up over levels.
    std::set<BulletType> _kindsInUse;
    BulletType _cacheBulletType{};
    bool _isCachedBulletBefore = false;
};

} // namespace ys
