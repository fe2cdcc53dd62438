/*
 * Creates an enemy from its id and passes the death of a guard or boss on to the holder's own
 * listeners. The holders share one static count of living plain guards: create raises it, and
 * GuardObject lowers it on death. On calendar levels that end with a boss, a boss id is first
 * replaced by the level's own.
 */
#include "track/guards/guard_holder.h"

#include "engine/content/fields.h"
#include "progress/definitions/game_data.h"
#include "run/flow/game_manager.h"
#include "run/levels/level_manager.h"
#include "run/objectives/objective_check_point_center.h"
#include "track/guards/guard_object.h"

#include <stdexcept>

namespace ys {
namespace {

/// True for the first holder of each level load, which its player stands for. A stage's holders start mid-level.
bool isFirstOfLevel() {
    static ObjectId countedFor;
    // The first call after a new player appears finds another id stored and replaces it, so later
    // holders of that level find it equal.
    return std::exchange(countedFor, GameManager::playerController.id()) != GameManager::playerController.id();
}

Template<BaseEvolvableObject> templateOf(int guardId) {
    const auto guardTemplate = GameData::getGuardDataBy(guardId);
    if (!guardTemplate) throw std::runtime_error("There is no such an evolve object");
    return guardTemplate;
}

bool isBoss(const Template<BaseEvolvableObject>& guardTemplate) {
    const auto guard = guardTemplate.prototype().getComponent<GuardObject>();
    return guard && guard->isBoss();
}

} // namespace

REGISTER(GuardHolder);

void GuardHolder::setCreatedGuardGuard(int count) {
    if (count == 0 && _createdGuardGuard != 0) ObjectiveCheckPointCenter::addPoint(PointType::KillAll);
    _createdGuardGuard = count;
}

void GuardHolder::fields(Fields& f) {
    f("_guardId", _guardId)("_startValue", _startValue)("_mobilityData", _mobilityData);
}

void GuardHolder::onStart() {
    // Written directly, since going through the setter would score a KillAll point for guards left
    // in the count by the last level.
    if (isFirstOfLevel()) _createdGuardGuard = 0;
    if (isBoss(templateOf(_guardId)) && LevelManager::isCalendarLevel()) {
        const auto level = LevelManager::instance()->currentLevel();
        if (level->EndGameType() == ObjectiveEndGameType::WithBoss) _guardId = level->bossId;
    }
    delayedCall(this, 1, [this, guardTemplate = templateOf(_guardId)] { create(guardTemplate); });
}

void GuardHolder::create(const Template<BaseEvolvableObject>& guardTemplate) {
    const auto enemy = instantiate(guardTemplate, &object());
    enemy->bindData(_mobilityData, _startValue, {});
    _guard = enemy.as<GuardObject>();
    // Whatever is no GuardObject is neither counted nor announced, and its death isn't passed on.
    if (!_guard) return;
    if (!_guard->isBoss()) setCreatedGuardGuard(_createdGuardGuard + 1);
    _guard->onDead.add(this, [this] { onDead(); });
    onCreateGuard(*_guard);
}

void GuardHolder::onDisable() {
    // The handler captures this holder, so it must not stay on a guard that outlives it.
    if (_guard) _guard->onDead.removeAll(this);
}

} // namespace ys
