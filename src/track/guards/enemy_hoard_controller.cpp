/*
 * Fills a block of places with enemies when it starts and, for hordes of the All type, sets them
 * running together when the player comes near. The list of created enemies ties the two together:
 * its size gives the next free place, and onUpdate later goes through it to start them. Starting
 * happens once.
 */
#include "track/guards/enemy_hoard_controller.h"

#include "engine/content/fields.h"
#include "run/flow/game_manager.h"
#include "run/player/player_controller.h"

#include <stdexcept>

namespace ys {

REGISTER(EnemyHoardController);

void HoardItem::fields(Fields& f) {
    f("hordItem", hordItem)("weight", weight);
}

void EnemyHoardController::fields(Fields& f) {
    f("_enemyCount", _enemyCount)("_enemyHorizontalDistance", _enemyHorizontalDistance);
    f("_linePositions", _linePositions)("_hordItems", _hordItems)("_initHealth", _initHealth);
    f("_speedFactor", _speedFactor)("_runType", _runType)("_distanceToStartRunAction", _distanceToStartRunAction);
    f("_distanceToLineAction", _distanceToLineAction);
}

// Places fill row by row: with three line positions, index 7 is row 2, place 1, both counted from
// 0. Offsets follow the world axes, whatever the object's rotation.
Vec3 EnemyHoardController::getHoardPosition(int index) const {
    if (_linePositions.empty()) throw std::runtime_error("A horde needs at least one line position");
    const int width = int(_linePositions.size());
    const int row = index / width;
    return object().position() + Vec3(_linePositions[index % width], 0, _enemyHorizontalDistance * float(row));
}

void EnemyHoardController::createHoard() {
    if (_hordItems.empty() && _enemyCount > 0) throw std::runtime_error("A horde needs at least one kind of enemy");
    // With 8 enemies and weights of 0.5 and 0.25 the kinds get 4 and 2, and the last kind then
    // fills the 2 places left. addEnemies stops at the full count, so weights that add up to more
    // than 1 cut the later kinds short.
    for (const HoardItem& kind : _hordItems) addEnemies(kind, toInt(kind.weight * float(_enemyCount)));
    if (!_hordItems.empty()) addEnemies(_hordItems.back(), _enemyCount);
}

void EnemyHoardController::addEnemies(const HoardItem& kind, int count) {
    for (; count > 0 && std::ssize(_createdHoardItems) < _enemyCount; --count) {
        const Vec3 place = getHoardPosition(int(_createdHoardItems.size()));
        const auto enemy = instantiate(kind.hordItem, place, lookRotation(-Axis::forward), &object());
        enemy->bindData(float(_initHealth), _speedFactor, _runType, _distanceToLineAction);
        _createdHoardItems.push_back(enemy);
    }
}

void EnemyHoardController::onUpdate() {
    if (_isStartToAllRun || _runType != StartRunType::All || GameManager::gameState() != GameState::GamePlay) return;
    // Only the depth along z counts, not the distance to the side.
    if (object().position().z - GameManager::playerController->object().position().z >= _distanceToStartRunAction)
        return;
    _isStartToAllRun = true;
    for (const auto& enemy : _createdHoardItems)
        if (enemy) enemy->startToRun();
}

} // namespace ys
