/*
 * Creates shared pieces of a run from the templates set on one creator object. Static functions
 * reach that object through instance(), so callers need no reference to it. Protectors, thieves,
 * door bullets and health bars are returned at once, while particle effects load first and reach
 * the caller through a callback. Apart from the muzzle effect, these calls need a creator to
 * exist.
 */
#include "track/props/object_creator.h"

#include "engine/particles/particle_system.h"
#include "track/magazines/magazine_protector_controller.h"
#include "track/mobility/thief.h"
#include "track/protectors/door_protector_controller.h"
#include "ui/hud/ui_health_bar.h"

#include <stdexcept>

namespace ys {

namespace {

template <class Kind, class Protector>
Handle<Protector> createProtector(const std::vector<ProtectorRecord<Kind, Protector>>& records, Kind type) {
    // The first record of a type wins, so a later duplicate has no effect.
    for (const auto& record : records)
        if (record.type == type) return instantiate(record.protectorObject);
    return nullptr;
}

} // namespace

REGISTER(ObjectCreator);

void ObjectCreator::fields(Fields& f) {
    f("_healthBarParent", _healthBarParent)("_doorProtectors", _doorProtectors)("_magazineProtectors",
                                                                                _magazineProtectors);
    f("_doorBulletTemplates", _doorBulletTemplates)("_assetRefSmokeDust", _assetRefSmokeDust);
    f("_assetRefMoneyParticle", _assetRefMoneyParticle)("_assetRefMuzzleParticle", _assetRefMuzzleParticle);
    f("_uiHealthBarTemplate", _uiHealthBarTemplate)("_thiefStickman", _thiefStickman);
}

Handle<DoorProtectorController> ObjectCreator::createDoorProtector(DoorProtectorType type) {
    return createProtector(instance()->_doorProtectors, type);
}

Handle<MagazineProtectorController> ObjectCreator::createMagazineProtector(MagazineProtectorType type) {
    return createProtector(instance()->_magazineProtectors, type);
}

Handle<Thief> ObjectCreator::createThiefStickman() {
    return instantiate(instance()->_thiefStickman);
}

Handle<SceneObject> ObjectCreator::create_bulletDoorBullet(int index, const SceneObject& spawnPoint) {
    const auto& templates = instance()->_doorBulletTemplates;
    // An empty list must stop here, as the remainder by its size would divide by zero. With 3
    // templates, index 5 gives the last one, at place 2.
    if (templates.empty()) throw std::logic_error("The object creator has no door bullets");
    return instantiate(templates[std::size_t(index) % templates.size()], spawnPoint.position());
}

Handle<UIHealthBar> ObjectCreator::createHealthBar() {
    // The bar starts at 500 on each axis, so it does not flash up in a wrong spot before its first
    // placement.
    return instantiate(instance()->_uiHealthBarTemplate, Vec3(500), Quat(), instance()->_healthBarParent);
}

void ObjectCreator::create_SmokeDust(Vec3 position, float scaleFactor, bool playOnReady, ParticleEvent handlerEvent) {
    instance()->createEffect(instance()->_assetRefSmokeDust, position, scaleFactor, playOnReady,
                             std::move(handlerEvent));
}

void ObjectCreator::create_MoneyParticle(Vec3 position, float scaleFactor, bool playOnReady,
                                         ParticleEvent handlerEvent) {
    instance()->createEffect(instance()->_assetRefMoneyParticle, position, scaleFactor, playOnReady,
                             std::move(handlerEvent));
}

void ObjectCreator::create_MuzzleParticle(const Object* owner, ParticleEvent particleEvent) {
    const auto creator = instance();
    if (!creator) return;
    // Copied, so that the callback holds its own template and does not reach back into the creator
    // once loading is done. Loading is bound to the owner instead.
    const auto effect = creator->_assetRefMuzzleParticle;
    effect.loadAsync(owner, [effect, particleEvent] {
        // Position, scale and playing are left to the callback, unlike in createEffect().
        const auto flash = instantiate(effect);
        if (particleEvent) particleEvent(flash);
    });
}

void ObjectCreator::createEffect(const Template<ParticleSystem>& effect, Vec3 position, float scaleFactor,
                                 bool playOnReady, ParticleEvent handlerEvent) {
    // Captured by value, because the arguments are gone by the time the template has loaded.
    effect.loadAsync(this, [=] {
        const auto particles = instantiate(effect, position);
        particles->object().setLocalScale(scaleFactor);
        if (playOnReady) particles->play();
        // Called last, so the handler gets an effect that is already placed, scaled and, if asked,
        // playing, and can still change any of it.
        if (handlerEvent) handlerEvent(particles);
    });
}

} // namespace ys
