/*
 * Turns a platform and moves the object's other children round with it, either by parenting them
 * to it or by orbiting them itself. The child list is taken in onAwake(), before onStart() may
 * move the children under the platform, and turn() works from that same list. Each frame the
 * runner's distance along z decides when turning begins and when the money of the target boards is
 * pulled in.
 */
#include "track/machines/rotating_platform.h"

#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "run/ultimates/ultimate_manager.h"
#include "track/machines/target_board.h"
#include "track/magazines/evolvable.h"
#include "track/pickups/block_money.h"

namespace ys {

REGISTER(RotatingPlatform);

void RotatingPlatform::fields(Fields& f) {
    f("_platform", _platform)("_rotateSpeed", _rotateSpeed)("_enableAutoPickMoneys", _enableAutoPickMoneys);
    f("_enableRotateObjects", _enableRotateObjects)("_enableDistanceRotate", _enableDistanceRotate);
    f("_distanceToRotate", _distanceToRotate)("_mobilityData", _mobilityData);
}

void RotatingPlatform::onAwake() {
    _holders = object().children();
    std::erase(_holders, _platform);
}

void RotatingPlatform::onEnable() {
    addListener(Events::ON_MAGAZINE_TO_BAND, &RotatingPlatform::onMagazineToBand);
}

void RotatingPlatform::onStart() {
    _isActive = !_enableDistanceRotate;
    if (carriesHolders())
        for (const auto& holder : _holders) holder->setParent(_platform);
    _mobilityData.Initialize(*this);
}

void RotatingPlatform::onUpdate() {
    const auto runner = _mobilityData.PlayerTransform;
    if (!runner) return;
    const float ahead = object().position().z - runner->position().z;
    // The difference is negative once the runner has passed. The exchange comes last in the test,
    // so the flag is set only then and the routine starts once.
    if (_enableAutoPickMoneys && ahead < 0 && !std::exchange(_areMoneysPicked, true)) start(pickMoneys());
    if (_isActive)
        turn();
    else
        _isActive = ahead <= _distanceToRotate;
}

void RotatingPlatform::turn() {
    _mobilityData.Update();
    const Vec3 degrees = _rotateSpeed * Time::delta();
    // Only the local position is turned, so a holder orbits the origin and keeps its own rotation.
    // At 90 degrees a second, a frame of 0.02 seconds moves it on by 1.8 degrees.
    if (!carriesHolders())
        for (const auto& holder : _holders)
            if (holder) holder->setLocalPosition(euler(degrees) * holder->localPosition());
    if (_platform) _platform->rotate(degrees * UltimateManager::globalSpeedFactor);
}

void RotatingPlatform::onMagazineToBand(Handle<IEvolvable> magazine) {
    // A rolling bullets prop rides without a holder.
    std::erase_if(_holders, [&](const auto& holder) { return holder && magazine->transform().isChildOf(*holder); });
}

Routine RotatingPlatform::pickMoneys() {
    std::vector<Handle<BlockMoney>> stacks;
    for (const auto& board : getComponentsInChildren<TargetBoard>())
        stacks.insert(stacks.end(), board->MoneyStacks().begin(), board->MoneyStacks().end());
    for (const auto stack : stacks) {
        if (!stack) continue;
        killTweens(stack->object()); // it may still be falling
        // As a child of the runner, the stack can aim at local zero and still reach a runner who
        // keeps moving.
        stack->object().setParent(_mobilityData.PlayerTransform);
        // The flight can end between two physics steps, so the touch alone would not always pay.
        tweenLocalJump(stack->object(), Vec3(), float(Random::range(1, 3)), 1, 0.15f)
            .ease(Ease::Linear)
            .onComplete([stack] { stack->forceCollected(); });
        co_await seconds(Random::range(0.01f, 0.025f));
    }
}

} // namespace ys
