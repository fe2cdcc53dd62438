#pragma once

#include "engine/scene/template.h"
#include "framework/singletons/singleton.h"
#include "track/protectors/protector_data.h"

namespace ys {

class DoorProtectorController;
class MagazineProtectorController;
class ParticleSystem;
class Thief;
class UIHealthBar;

template <class Kind, class Protector>
struct ProtectorRecord {
    void fields(Fields& f) { f("type", type)("protectorObject", protectorObject); }

    Kind type{};
    Template<Protector> protectorObject;
};
using DoorProtectorData = ProtectorRecord<DoorProtectorType, DoorProtectorController>;
using MagazineProtectorData = ProtectorRecord<MagazineProtectorType, MagazineProtectorController>;

/// The run's factory for the pieces that no level places. What it makes has no parent and belongs to the caller.
class ObjectCreator : public BaseSingleton<ObjectCreator> {
public:
    using ParticleEvent = std::function<void(Handle<ParticleSystem>)>;

    void fields(Fields& f) override;

    /// Empty for a type without a record.
    static Handle<DoorProtectorController> createDoorProtector(DoorProtectorType type);
    static Handle<MagazineProtectorController> createMagazineProtector(MagazineProtectorType type);
    static Handle<Thief> createThiefStickman();
    /// The index wraps round the list of templates.
    static Handle<SceneObject> create_bulletDoorBullet(int index, const SceneObject& spawnPoint);
    /// Out of view until its owner places it.
    static Handle<UIHealthBar> createHealthBar();

    // The first of each effect comes a frame later, when its template has loaded: guard what a callback captures.
    // Smoke and money destroy themselves once they have played.
    static void create_SmokeDust(Vec3 position, float scaleFactor = 1, bool playOnReady = true,
                                 ParticleEvent handlerEvent = {});
    static void create_MoneyParticle(Vec3 position, float scaleFactor = 1, bool playOnReady = true,
                                     ParticleEvent handlerEvent = {});
    /// Nothing happens without a creator, or when `owner` goes first.
    static void create_MuzzleParticle(const Object* owner, ParticleEvent particleEvent);

private:
    void createEffect(const Template<ParticleSystem>& effect, Vec3 position, float scaleFactor, bool playOnReady,
                      ParticleEvent handlerEvent);

    Handle<SceneObject> _healthBarParent;
    std::vector<DoorProtectorData> _doorProtectors;
    std::vector<MagazineProtectorData> _magazineProtectors;
    std::vector<Template<>> _doorBulletTemplates;
    Template<ParticleSystem> _assetRefSmokeDust;
    Template<ParticleSystem> _assetRefMoneyParticle;
    Template<ParticleSystem> _assetRefMuzzleParticle;
    Template<UIHealthBar> _uiHealthBarTemplate;
    Template<Thief> _thiefStickman;
};

} // namespace ys
