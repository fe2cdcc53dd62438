/*
 * Runs a magazine from its first bullets to its departure for the band. Binding fills the starting
 * chambers through onInit, then onStart adds a protector if one is wanted and prepares the
 * movement. Each hit reaches onGetValue, which puts in cartridges, raises the value and then turns
 * the drum or sends the full magazine off. _bulletIndex counts filled chambers, while currentValue
 * is the number shown and collected. _isActive opens and closes the whole exchange: a protector
 * holds it false, and leaving for the band ends it.
 */
#include "track/magazines/magazine_object.h"

#include "engine/core/format.h"
#include "engine/physics/collider.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "progress/definitions/game_data.h"
#include "progress/definitions/magazine_so.h"
#include "progress/definitions/weapon_so.h"
#include "progress/inventory/inventory_manager.h"
#include "run/bullets/bullet_factory.h"
#include "run/flow/game_manager.h"
#include "run/player/player_controller.h"
#include "track/magazines/magazine_parts.h"
#include "track/magazines/magazine_protector_controller.h"
#include "track/props/object_creator.h"

namespace ys {

namespace {

// Area damage brings no bullet to ask, so the cartridge model comes from the prototype of the
// current weapon's bullet. The reference cast throws if the factory is of another type.
Template<> cartridgeOfCurrentWeapon() {
    const BulletType type = GameManager::playerController->currentWeaponSo()->bulletType;
    return dynamic_cast<BulletFactory&>(*BulletFactory::instance())
        .bringTemplate(type)
        .prototype()
        .getComponent<Bullet>()
        ->GetMagazineBulletTemplate();
}

} // namespace

REGISTER(MagazineObject);

void MagazineObject::fields(Fields& f) {
    f("_numberText", _numberText)("_defaultMagazineBulletTemplate", _defaultMagazineBulletTemplate);
    f("_magazineCreator", _magazineCreator)("_bulletPoints", _bulletPoints)("_fullEffect", _fullEffect);
    f("_enableDoubleSide", _enableDoubleSide)("_oppositeSideOffset", _oppositeSideOffset);
    f("_enableDoubleDepth", _enableDoubleDepth)("_depthOffset", _depthOffset);
}

SceneObject& MagazineObject::drum() const {
    return _magazineCreator->object();
}

SceneObject& MagazineObject::labelHolder() const {
    return *_numberText->object().parent();
}

// Settles the number and order of chambers, which capacity() and onInit rely on. Depth is doubled
// before the sides, so that the opposite side gets both depths: 6 chambers become 12, then 24.
void MagazineObject::onAwake() {
    if (_enableDoubleDepth) {
        for (const auto& hole : _bulletPoints) hole->ToggleHoleSprite(false);
        const auto deeper = copyHoles(_depthOffset);
        // The deeper chambers go in front because they must fill before those that would cover
        // them.
        _bulletPoints.insert(_bulletPoints.begin(), deeper.begin(), deeper.end());
    }
    if (!_enableDoubleSide) return;
    for (const auto& hole : copyHoles(_oppositeSideOffset)) {
        hole->object().setEulerAngles(hole->object().eulerAngles() + Vec3(180, 0, 0));
        _bulletPoints.push_back(hole);
    }
}

// Returns the copies instead of adding them, since growing _bulletPoints inside this loop would
// invalidate its iterators.
std::vector<Handle<MagazineHoleHolder>> MagazineObject::copyHoles(float forwardOffset) const {
    std::vector<Handle<MagazineHoleHolder>> copies;
    for (const auto& hole : _bulletPoints) {
        SceneObject& copy = copies.emplace_back(instantiate(hole, hole->object().parent()))->object();
        copy.translate(copy.forward() * forwardOffset);
    }
    return copies;
}

void MagazineObject::onInit() {
    _isActive = true;
    // A start value above the number of chambers is cut down here, so the loop below leaves
    // _bulletIndex equal to currentValue.
    currentValue = clamp(currentValue, 0, capacity());
    for (int i = 0; i < currentValue; ++i) placeTheMagazineBullet(_defaultMagazineBulletTemplate);
}

void MagazineObject::onStart() {
    // Must be fetched first, as createProtector reads the shield scale from it.
    _magazineSo = GameData::getMagazineSOBy(InventoryManager::magazineLevel());
    if (_protectorData.isProtected && _protectorData.type != MagazineProtectorType::None) createProtector();
    labelHolder().setActive(_isActive);
    prepareMovement();
}

void MagazineObject::createProtector() {
    const auto protector = ObjectCreator::createMagazineProtector(_protectorData.type);
    protector->object().setParent(&object());
    protector->object().setPosition(object().position());
    protector->addSubscribe(this, [this] { onProtectorDestroyed(); });
    protector->EnableCustomHealth = _protectorData.enableCustomHealth;
    protector->CustomHealth = _protectorData.customHealth;
    // Bullets and the runner are ignored until onProtectorDestroyed opens the magazine again.
    _isActive = false;

    if (!_magazineSo->changeScaleInShield) return;
    _initialMagazinePosition = drum().localPosition();
    _initialMagazineScale = drum().localScale();
    drum().setLocalScale(_magazineSo->inShieldScale);
    // Shifts the drum by the change in its height scale: going from 1 to 0.6 lowers it by 0.4.
    drum().translate(Axis::up * (_magazineSo->inShieldScale.y - _initialMagazineScale.y));
}

void MagazineObject::onProtectorDestroyed() {
    if (_magazineSo->changeScaleInShield) {
        tweenScale(drum(), _initialMagazineScale, 0.5f).ease(Ease::OutBack);
        tweenLocalMove(drum(), _initialMagazinePosition, 0.5f).ease(Ease::Linear);
    }
    _isActive = true;
    labelHolder().setActive(true);
}

void MagazineObject::updateTheValue(int value) {
    if (_numberText) _numberText->setText(toText(value));
}

void MagazineObject::onTriggerEnter(Collider& other) {
    // While it is locked or blocked, contacts don't reach the base handler either.
    if (!_isActive || _isBlockActive) return;
    if (other.hasTag(Tags::Weapon)) goToTheBand();
    BaseEvolvableObject::onTriggerEnter(other);
}

void MagazineObject::onBulletArriving(const Bullet& bullet) {
    if (bullet.assignedWeaponSO()) bullet.addToAgainstEnemy();
}

void MagazineObject::onGetValue(Handle<Bullet> bullet, int hitValue) {
    // Hits on a magazine in the thieves' hands count for nothing, neither as cartridge nor as
    // value.
    if (isHeldByThieves()) return;
    _hasTakeTheAnyBullet = true;
    // A bullet fills one chamber whatever its hit value; area damage fills one for each point
    // until the drum is full.
    if (bullet)
        placeTheMagazineBullet(bullet->GetMagazineBulletTemplate());
    else
        for (int i = 0; i < hitValue && !isFullCapacity(); ++i) placeTheMagazineBullet(cartridgeOfCurrentWeapon());
    // Raises currentValue, which stepDrum reads below to find the ring.
    BaseEvolvableObject::onGetValue(bullet, hitValue);

    if (mobilityData._moveOnHit) _canMove = true;
    // Half the chambers lie on each side, so with 24 the drum turns over once, when the twelfth is
    // filled.
    if (_enableDoubleSide && !_isRotated && _bulletIndex >= capacity() / 2) flip();
    if (isFullCapacity()) {
        // Jumps a turn-over in progress to its end, so that the drum doesn't leave half turned.
        _rotateSequence.completeAndKill();
        if (_fullEffect && _isActive) instantiate(_fullEffect, drum().position());
        goToTheBand();
        return;
    }
    AudioPlayer::PlaySFX(AudioFX::MagazineSpin);
    _labelPunch.rewindAndKill();
    if (_numberText) _labelPunch = punchScale(_numberText->object(), Vec3(0.35f), 0.2f);
    // Stepping during the turn-over would have two tweens rotating the same drum.
    if (!_rotateSequence.isPlaying()) stepDrum();
}

void MagazineObject::placeTheMagazineBullet(const Template<>& model) {
    if (!isFullCapacity()) _bulletPoints[_bulletIndex++]->placeTheBullet(*instantiate(model));
}

void MagazineObject::flip() {
    _isRotated = true;
    _rotateTween.kill();
    _rotateSequence =
        sequence(this)
            .join(tweenRotate(drum(), Vec3(0, -180, 0), 0.25f, RotateMode::WorldAxisAdd).ease(Ease::Linear))
            .join(punchScale(drum(), Vec3(0.25f), 0.25f));
}

void MagazineObject::stepDrum() {
    // One step is the angle between neighbours in the current ring, 60 degrees for a ring of 6.
    const float angle = _magazineCreator->getCurrentLayerData(currentValue).angle;
    _rotateTween.kill();
    _rotateTween = tweenRotate(drum(), drum().rotation() * angleAxis(-angle, Axis::forward), 0.1f);
}

void MagazineObject::goToTheBand() {
    // A full drum, a touch and being passed can each lead here, even in quick succession. Clearing
    // _isActive below lets only the first of them dispatch the event.
    if (!_isActive || isHeldByThieves()) return;
    getComponent<Collider>()->setEnabled(false);
    _isActive = false;
    dispatchEvent(Events::ON_MAGAZINE_TO_BAND, getComponent<IEvolvable>());
    labelHolder().destroy();
}

} // namespace ys
