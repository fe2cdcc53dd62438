/*
 * Takes icons from a pool, dresses them for one flight and animates path, scale and fade as one
 * sequence. The setters fill a single shared description that Spawn reads, so a chain from Builder
 * to Spawn has to be finished before another begins. Spawn leaves the description in place, and
 * Builder is what clears it.
 */
#include "meta/effects/ui_icon_spawner.h"

#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/tween/canvas_tweens.h"
#include "engine/tween/transform_tweens.h"

namespace ys {

REGISTER(UIIconSpawner);

void UIIconSpawner::IconSpawnerData::fields(Fields& f) {
    f("type", type)("sprite", sprite)("particlePrefab", particlePrefab);
}

void UIIconSpawner::fields(Fields& f) {
    f("_spawnerDatas", _spawnerDatas)("_prefab", _prefab)("_duration", _duration)("_tanDistance", _tanDistance);
    f("_angleOffset", _angleOffset)("_ease", _ease);
}

void UIIconSpawner::onAwake() {
    BaseSingleton::onAwake();
    _poolManagement.emplace(_prefab, 128, true);
    _poolManagement->Parent = object();
    _poolManagement->Initialize();
}

UIIconSpawner& UIIconSpawner::SetSourcePosition(Vec3 position) {
    // Scatters the starts within 64 units, so a burst does not leave from a single point.
    return set(_flight.sourcePosition, position + Vec3(Random::insideUnitCircle() * 64.f, 0));
}

/// Swaps the picture and the effect of the icon's last flight for those of this one.
void UIIconSpawner::dress(SceneObject& icon) const {
    // Removes every child, so the prefab must not have children of its own that it needs to keep.
    for (const auto& effect : icon.children()) effect->destroy();
    const auto row = std::ranges::find(_spawnerDatas, _flight.iconType, &IconSpawnerData::type);
    if (row == _spawnerDatas.end()) return;
    const auto image = icon.getComponent<Image>();
    image->setSprite(row->sprite);
    image->keepAspect = true;
    if (row->particlePrefab) instantiate(row->particlePrefab, &icon);
}

Sequence UIIconSpawner::Spawn() {
    const auto& [source, target, type, size, delay, onReached] = _flight;
    const auto icon = _poolManagement->SpawnFromPool(source);
    dress(*icon);
    Image& image = *icon->getComponent<Image>();

    const float duration = _duration + Random::range(0.f, 0.25f);
    const Vec3 heading = angleAxis(_angleOffset, Axis::forward) * normalized(target - source);
    // With a _tanDistance of 300 this point lies 225 to 375 units from the start, so flights
    // between the same ends still differ.
    const Vec3 control = source + heading * _tanDistance * Random::range(0.75f, 1.25f);

    ++_flightCount;
    // With no delay, a size of 0.6 and a duration of 0.6 seconds, the icon grows to 0.69 over 0.45
    // seconds, then shrinks to 0.15 and fades out in the remaining 0.15.
    return sequence(this)
        .target(image)
        .insert(delay, tweenBezier(*icon, control, target, target, duration).ease(_ease))
        .insert(delay, tweenFade(image, 1, 0.2f * duration).from(0.f).ease(_ease))
        .insert(0, tweenScale(*icon, size * 1.15f, 0.75f * duration).from(Vec3(size)))
        .insert(0.75f * duration, tweenScale(*icon, size * 0.25f, 0.25f * duration))
        .insert(0, tweenFade(image, 1, 0.25f * duration).from(0.f))
        .insert(0.75f * duration, tweenFade(image, 0, 0.25f * duration))
        .onComplete([this, icon, reached = onReached] {
            icon->setActive(false);
            --_flightCount;
            // Runs on a copy of the callback, since the shared description may hold another flight
            // by now.
            if (reached) reached();
        });
}

} // namespace ys
