/*
 * Supplies the numbers and box pictures of the bullet doors for a level, falling back to a
 * built-in table when the row from the game manager cannot be used.
 */
#include "track/band/door_values.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "platform/log.h"
#include "progress/definitions/theme_assets.h"
#include "run/flow/game_manager.h"

namespace ys {

namespace {

std::vector<int> builtInValues(int level) {
    std::vector<std::string> rows;
    readJson(TextAsset("data/bullet_door_values.json").text(), rows);
    std::vector<int> values;
    // Levels outside the table use its nearest row: with 4 rows, level 9 reads row 3.
    for (const std::string& piece : split(rows.at(clamp(level, 0, int(rows.size()) - 1)), ','))
        values.push_back(parseInt(piece).value());
    return values;
}

} // namespace

std::vector<int> bulletDoorValues(int level, int count) {
    try {
        std::vector<int> values = GameManager::instance()->getDoorValues(level);
        if (int(values.size()) >= count) return values;
        Log::error("[BulletDoors] Row {} has {} values, but {} are needed", level, values.size(), count);
    } catch (const ContentError& error) {
        Log::error("{}", error.what());
    }
    std::vector<int> values = builtInValues(level);
    // Nothing is left to fall back on here, so this error goes to the caller.
    if (int(values.size()) < count)
        throw ContentError("[BulletDoors] The machine has more doors or tours than the table has values");
    return values;
}

Sprite valueBoxSprite(const SpriteAtlasSO& atlas, int level) {
    const auto& sprites = atlas.bulletDoorValueBoxSprites;
    // With 5 sprites, level 7 takes sprite 2.
    return sprites.empty() ? Sprite() : sprites[std::size_t(level) % sprites.size()];
}

} // namespace ys
