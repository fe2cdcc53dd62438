/*
 * Lays out the end game: rows of numbered walls and chests, the ground beneath them and the marker
 * of the best score. EndGameDefaultController calls EndGameTools::init, which reads the settings,
 * starts the routine that builds the rows and then calls back so that the marker can be placed.
 * ModifyEndGameSpline works out the ground's length by itself, from the same row count and spacing
 * helpers, so a change to either helper moves both rows and ground.
 */
#include "track/end_game/end_game_tools.h"

#include "engine/animation/spline.h"
#include "engine/content/fields.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "framework/remote/remote_keys.h"
#include "framework/remote/remote_service.h"
#include "framework/util/saturating.h"
#include "progress/definitions/remote_config_so.h"
#include "progress/inventory/inventory_manager.h"
#include "run/flow/game_manager.h"
#include "run/player/move_controller.h"
#include "track/end_game/end_game_targets.h"

namespace ys {
namespace {

/// Of the ground's mesh at scale 1.
constexpr float groundMeshLength = 3.42f;
constexpr float pavingLength = 20;

/// Rows are two seconds apart.
float rowSpacing() {
    return 2 * GameManager::moveController->speed();
}

// Multiplied in 64 bits and then clamped to int, so a high weapon level can't wrap round to a
// negative count. Level 3 with an increment of 2 and an initial count of 10 gives 16.
int uncappedRowCount(const RemoteConfigSO& config) {
    return narrowSaturated<int>(std::int64_t(InventoryManager::endgameWeaponLevel()) *
                                    config.wall_incremental_count_integer() +
                                config.wall_initial_count_integer());
}

// At level 0 both formulas give 1. With a setting of 0.5 and level 3 the exponential one gives
// 3.375 and the linear one 2.5.
float levelFactor(const RemoteConfigSO& config) {
    const auto level = float(InventoryManager::endgameWeaponLevel());
    return config.wall_exponential_calculation_boolean() ? std::pow(config.wall_value_exponential_float() + 1, level)
                                                         : config.wall_value_gun_factor_float() * level + 1;
}

} // namespace

REGISTER(EndGameTools);
REGISTER(EndGameDefaultController);
REGISTER(ModifyEndGameSpline);
REGISTER(ModifySpline);

void EndGameTools::fields(Fields& f) {
    f("_remoteConfig", _remoteConfig)("_wallTemplate", _wallTemplate)("_metaCurrencyTemplate", _metaCurrencyTemplate);
    f("_wallParent", _wallParent)("_startOffsetZ", _startOffsetZ)("_cubeHorizontalDistance", _cubeHorizontalDistance);
    f("_cubeHorizontalDistanceForChest", _cubeHorizontalDistanceForChest)("_startBestOffsetZ", _startBestOffsetZ);
    f("_cubeBestHorizontalDistance", _cubeBestHorizontalDistance)("_currencyChestHealthFactor",
                                                                  _currencyChestHealthFactor);
}

// The level factor, spacing and chest settings must be in place before the routine that reads them
// starts. getBestPointBy needs the spacing too, so it gives no useful point before this has run.
void EndGameTools::init(const Action& onComplete) {
    using namespace RemoteService;
    _wallIncremental = _remoteConfig->wall_value_incremental_float();
    _levelFactor = levelFactor(*_remoteConfig);
    _firstIndexMetaCurrencyChest = getInt(RemoteKeys::end_game_meta_currency_wall_first_integer, 5);
    _metaCurrencyChestInterval = getInt(RemoteKeys::end_game_meta_currency_wall_interval_integer, 5);
    _currencyChestHealthFactor =
        getFloat(RemoteKeys::end_game_meta_currency_wall_factor_float, _currencyChestHealthFactor);
    _currencyChestOrderTriple = getBool(RemoteKeys::end_game_meta_currency_triple_boolean, false)
                                    ? WallArrayType::Triple
                                    : WallArrayType::Single;
    _cubeVerticalDistance = rowSpacing();
    _rowCount = std::min(uncappedRowCount(*_remoteConfig), _remoteConfig->wall_max_line_integer());
    start(buildRows(0.1f));
    if (onComplete) onComplete();
}

Vec3 EndGameTools::getBestPointBy(int index) const {
    return {_cubeBestHorizontalDistance, 0, _startBestOffsetZ + _cubeVerticalDistance * float(index)};
}

// Grows with the square of the order: with a level factor of 1 and an increment of 1, orders 0, 1
// and 2 give 2, 6 and 12. Fractions are rounded up.
int EndGameTools::rowValue(int orderIndex) const {
    const auto step = float(orderIndex + 1);
    return ceilToInt(_levelFactor * (_wallIncremental + step) * step);
}

// With the first chest at 5, an interval of 5 and single chests, a chest takes indices 5 and 6,
// walls fill 7 to 11 and the next chest comes at 12. With triple chests it takes 5 alone, walls
// fill 6 to 10 and the next comes at 11.
Routine EndGameTools::buildRows(float step) {
    // A single chest stands between two rows and takes up both.
    const bool single = _currencyChestOrderTriple == WallArrayType::Single;
    int nextChestIndex = _firstIndexMetaCurrencyChest;
    bool isPlacedChest = false;
    int orderIndex = 0; // counts the rows that hold something
    for (int index = 0; index < _rowCount; ++index) {
        const float depth = _startOffsetZ + float(index) * _cubeVerticalDistance;
        // The first row gets 2 whatever the settings. Later values go by order, so the index that
        // a single chest skips leaves no gap in the numbers.
        const int value = index == 0 ? 2 : rowValue(orderIndex);
        if (index == nextChestIndex) {
            // Half a spacing further is midway to the next row. With a value of 42 and a factor of
            // 1.5 the single chest gets 63 health, while chests in a triple row get the plain
            // value.
            if (single) {
                placeChest({0, 0, depth + _cubeVerticalDistance / 2}, orderIndex,
                           _currencyChestHealthFactor * float(value));
            } else {
                for (int lane = -1; lane <= 1; ++lane)
                    placeChest({_cubeHorizontalDistanceForChest * float(lane), 0, depth}, orderIndex, float(value));
            }
            isPlacedChest = true;
            ++orderIndex;
        } else if (!single || index != addSaturated(nextChestIndex, 1)) {
            // The next chest is set only at the first wall row after one, because the skip test
            // above still needs the old index. The interval thus counts the wall rows in between.
            if (std::exchange(isPlacedChest, false))
                nextChestIndex = addSaturated(nextChestIndex, addSaturated(_metaCurrencyChestInterval, single ? 2 : 1));
            co_await buildWallRow(depth, orderIndex++, value, step);
        }
        co_await seconds(step);
    }
}

Routine EndGameTools::buildWallRow(float depth, int orderIndex, int value, float step) {
    for (int lane = -1; lane <= 1; ++lane) {
        const auto wall = instantiate(_wallTemplate, _wallParent);
        wall->object().setLocalPosition({_cubeHorizontalDistance * float(lane), 0, depth});
        wall->setTheNumber(orderIndex, float(value));
        // There is no wait after the last wall, since buildRows waits after each index itself.
        if (lane < 1) co_await seconds(step);
    }
}

void EndGameTools::placeChest(Vec3 position, int orderIndex, float health) {
    const auto chest = instantiate(_metaCurrencyTemplate, _wallParent);
    chest->object().setLocalPosition(position);
    chest->setMaxHealth(orderIndex, health);
}

void EndGameDefaultController::fields(Fields& f) {
    f("_endGameTools", _endGameTools)("_bestPanelObject", _bestPanelObject);
}

void EndGameDefaultController::onStart() {
    _endGameTools->init([this] {
        _bestPanelObject->setLocalPosition(_endGameTools->getBestPointBy(InventoryManager::bestScoreIndex()));
    });
}

void ModifyEndGameSpline::fields(Fields& f) {
    f("_remoteConfig", _remoteConfig)("_endgamePlatform", _endgamePlatform)("_distanceBetweenWalls",
                                                                            _distanceBetweenWalls);
    f("_pavingTemplate", _pavingTemplate)("_pavingColors", _pavingColors);
}

void ModifyEndGameSpline::onStart() {
    // With 10 uncapped rows and a limit of 40 the ground gets 12 stretches. With 50 it gets 41,
    // one more than the 40 rows built.
    const int rows =
        std::min(addSaturated(uncappedRowCount(*_remoteConfig), 1), _remoteConfig->wall_max_line_integer());
    const int stretches = addSaturated(rows, 1);
    _distanceBetweenWalls = rowSpacing();
    const float length = float(stretches) * _distanceBetweenWalls;
    const Vec3 origin = object().parent()->position();
    object().setLocalScale({object().localScale().x, 0.34f, length / groundMeshLength});
    object().setPosition(origin + Vec3(0, -0.1f, length / 2));
    _endgamePlatform->setPosition(origin + Axis::forward * length);
    if (_pavingTemplate && !_pavingColors.empty()) pave(stretches);
}

void ModifyEndGameSpline::pave(int stretches) {
    for (int index = 0; index < stretches; ++index) {
        // Hung from the ground's parent, as the ground's own stretched scale would distort the
        // pieces. The colour index wraps round, which relies on onStart having checked that the
        // list isn't empty.
        const auto paving = instantiate(_pavingTemplate, object().parent());
        paving->object().setLocalPosition(Axis::forward * (float(index) * _distanceBetweenWalls));
        paving->object().setLocalScale({1, 1, _distanceBetweenWalls / pavingLength});
        paving->material(1)->color = _pavingColors[index % _pavingColors.size()];
    }
}

void ModifySpline::onStart() {
    const auto spline = getComponent<Spline>();
    // The end point is taken in the object's own axes, so the straight follows its rotation.
    spline->setWorldPoints({object().position(), object().toWorld(Axis::forward * 150.f)});
    spline->rebuild();
}

} // namespace ys
