#pragma once

#include "engine/canvas/sprite.h"
#include "engine/tween/tween.h"
#include "framework/pools/object_pooler.h"

namespace ys {

/// Flies pooled icons across the screen on curved paths. They are only a show: whoever sends them pays the amount.
///
///     UIIconSpawner::instance()->Builder().SetType(type).SetSourcePosition(from).SetTargetPosition(to).Spawn();
class UIIconSpawner : public BaseSingleton<UIIconSpawner> {
public:
    enum class IconType { None, Money, Skipit, Star, MetaCurrency };

    struct IconSpawnerData {
        IconType type = IconType::None;
        Sprite sprite;
        Template<> particlePrefab; // optional; travels with the icon

        void fields(Fields& f);
    };

    void fields(Fields& f) override;

    /// Begins the description of a flight. Positions are screen points.
    UIIconSpawner& Builder() { return set(_flight, {}); }
    UIIconSpawner& SetType(IconType type) { return set(_flight.iconType, type); }
    /// The icon starts somewhere near it.
    UIIconSpawner& SetSourcePosition(Vec3 position);
    UIIconSpawner& SetTargetPosition(Vec3 position) { return set(_flight.targetPosition, position); }
    UIIconSpawner& SetSize(float size) { return set(_flight.size, size); }
    UIIconSpawner& SetDelay(float delay) { return set(_flight.delay, delay); }
    UIIconSpawner& SetOnReached(Action callback) { return set(_flight.onReached, std::move(callback)); }
    Sequence Spawn();

    bool IsAnyActiveSequence() const { return _flightCount > 0; }

private:
    struct Flight {
        Vec3 sourcePosition, targetPosition;
        IconType iconType = IconType::None;
        float size = 1;
        float delay = 0; // seconds
        Action onReached;
    };

    template <class T>
    UIIconSpawner& set(T& setting, T value) {
        setting = std::move(value);
        return *this;
    }

    void onAwake() override;
    void dress(SceneObject& icon) const;

    std::vector<IconSpawnerData> _spawnerDatas;
    Template<> _prefab;       // an image
    float _duration = 0.5f;   // seconds, at least
    float _tanDistance = 300; // screen units
    float _angleOffset = 0;   // degrees by which a flight sets out beside the straight line
    Ease _ease = Ease::Linear;
    std::optional<PoolManagement> _poolManagement;
    Flight _flight;
    int _flightCount = 0;
};

} // namespace ys
