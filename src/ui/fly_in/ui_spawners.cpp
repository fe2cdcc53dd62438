/*
 * Creates icons at a spawn point, flies them to a counter's marker and makes the marker pop as
 * they arrive. A concrete spawner's onSpawn() picks scatter() or flyStraight(); both end in fly(),
 * which pops the target and destroys the icon. Derived classes name the target through
 * findTarget(), and some announce the end of a pop through onPopEnded(). The meta and star
 * spawners also start themselves from events.
 */
#include "ui/fly_in/ui_spawners.h"

#include <stdexcept>

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/tween/transform_tweens.h"
#include "framework/events/events.h"
#include "meta/widgets/ui_meta_box.h"
#include "run/flow/game_manager.h"
#include "run/player/player_controller.h"
#include "ui/fly_in/pop_in_boxes.h"
#include "ui/hud/floating_text_manager.h"
#include "ui/hud/ui_counters.h"

namespace ys {

REGISTER(UIMoneySpawner);
REGISTER(UIMetaSpawner);
REGISTER(UIBulletSpawner);
REGISTER(UIRocketSpawner);
REGISTER(UIStartSpawner);

namespace {
/// The marker within the scene's box, or `fallback` when there is no such box.
template <class Box, class Marker>
Handle<SceneObject> markerIn(Handle<SceneObject> fallback = nullptr) {
    // The fallback covers only a missing box; a box that exists has to contain its marker.
    const auto box = findObject<Box>(Search::All);
    return box ? Handle<SceneObject>(box->template getComponentInChildren<Marker>(Search::All)->object()) : fallback;
}
} // namespace

void UIBaseSpawner::fields(Fields& f) {
    f("spawnPoint2", spawnPoint2)("targetUI", targetUI)("_iconTemplate", _iconTemplate);
}

void UIBaseSpawner::onStart() {
    if (!targetUI) targetUI = findTarget();
    // Reached only by spawners whose lookup has no fallback; those for bullets and rockets fall
    // back to their own object.
    if (!targetUI) throw std::logic_error("The scene has no counter for the fly-in " + object().path());
}

Handle<SceneObject> UIBaseSpawner::createIcon() {
    return instantiate(_iconTemplate, spawnPoint2->position(), {}, &object());
}

void UIBaseSpawner::scatter(float seconds, Ease ease) {
    for (int i = 0; i < _iconCount; ++i) {
        const auto icon = createIcon();
        const Vec2 direction = _random.insideUnitCircle();
        // Local to the spawner, as the icons are its children. A direction of length 0.5 and a
        // factor of 200 put the icon 100 units from the spawner's origin.
        const Vec3 spot(direction * float(_random.range(100, 300)), 0);
        tweenLocalMove(*icon, spot, 0.3f).link(this).onComplete([=, this] {
            // The random wait spreads the arrivals, so that the icons don't land as one.
            fly(icon, _random.range(0.f, 0.3f), seconds, ease);
        });
    }
}

void UIBaseSpawner::flyStraight(float endScale) {
    for (int i = 0; i < _iconCount; ++i) {
        const auto icon = createIcon();
        icon->setLocalScale(icon->localScale() * 2.f);
        // Relative to the doubled size: a template scale of 1 becomes 2, and an endScale of 0.75
        // then brings it to 1.5.
        if (endScale != 1) tweenScale(*icon, icon->localScale() * endScale, 0.1f);
        fly(icon, 0, 0.5f, Ease::Linear);
    }
}

void UIBaseSpawner::fly(Handle<SceneObject> icon, float delay, float seconds, Ease ease) {
    if (!targetUI) targetUI = findTarget(); // asked for before its first frame
    // A world move, unlike the local one in scatter(), since the target need not share the icon's
    // parent.
    tweenMove(*icon, targetUI->position(), seconds).delay(delay).ease(ease).link(this).onComplete([this, icon] {
        popTarget();
        icon->destroy();
    });
}

void UIBaseSpawner::popTarget() {
    // Icons that land during a pop start no other. A second pop would read the enlarged scale and
    // grow from 1.2 to 1.44, and its way back would end above the true size.
    if (_isStarAnim) return;
    _isStarAnim = true;
    tweenScale(*targetUI, targetUI->localScale() * 1.2f, 0.1f).loops(2, LoopType::Yoyo).link(this).onComplete([this] {
        _isStarAnim = false;
        onPopEnded();
    });
}

void UICurrencySpawner::fields(Fields& f) {
    UIBaseSpawner::fields(f);
    f("_moneyAmouth", _iconCount);
}

Handle<SceneObject> UIMoneySpawner::findTarget() {
    return markerIn<UIMoneyBox, UIMoneyHolder>();
}

Handle<SceneObject> UIMetaSpawner::findTarget() {
    return markerIn<UIMetaBox, UIMetaHolder>();
}

void UIMetaSpawner::onEnable() {
    addListener(Events::ON_META_CURRENCY_CHANGED, &UIMetaSpawner::onSpawn);
    addListener(Events::ON_META_CURRENCY_CHANGED_AMOUNT, &UIMetaSpawner::showGain);
}

void UIMetaSpawner::showGain(int amount) {
    // Without a player there is no place for the text, so the gain isn't floated.
    if (const auto player = GameManager::playerController)
        FloatingTextManager::showText(player->object().position() + Axis::up * 5.f, float(amount),
                                      FloatingTextType::Meta);
}

Handle<SceneObject> UIBulletSpawner::findTarget() {
    return markerIn<UICollectedBulletBox, UIBulletHolder>(object());
}

void UIBulletSpawner::onPopEnded() {
    // Sent once for each finished pop, not for each icon. The collected boxes refresh on it, so a
    // gain shows there after icons have landed.
    dispatchEvent(Events::ON_UI_COLLECTED_ROCKET_BULLET);
}

Handle<SceneObject> UIRocketSpawner::findTarget() {
    return markerIn<UICollectedRocketBox, UIRocketHolder>(object());
}

void UIRocketSpawner::onPopEnded() {
    dispatchEvent(Events::ON_UI_COLLECTED_ROCKET_BULLET);
}

void UIStartSpawner::fields(Fields& f) {
    UIBaseSpawner::fields(f);
    f("_amouth", _iconCount);
}

Handle<SceneObject> UIStartSpawner::findTarget() {
    // The treasure box marks its target with the same type as the money box; the box searched for
    // tells them apart.
    return markerIn<UITreasureBox, UIMoneyHolder>();
}

void UIStartSpawner::onEnable() {
    addListener(Events::ON_LEADERBOARD_SCORE_CHANGED, [this] { _lastStarTime = Time::now(); });
}

void UIStartSpawner::onUpdate() {
    // Each score change restarts the wait: changes at 1.0, 1.3 and 1.6 seconds give one flight, in
    // the first frame after 2.1.
    if (!_lastStarTime || Time::now() - *_lastStarTime <= 0.5f) return;
    _lastStarTime.reset();
    onSpawn();
}

} // namespace ys
