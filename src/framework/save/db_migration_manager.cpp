/*
 * Picks the migration steps that a save still needs and runs them over the text of its files. The
 * calls go in order: initialize once, migrate for each file, then release. The steps live as
 * components on an object made from the template, and the list holds handles to them only between
 * initialize and release.
 */
#include "framework/save/db_migration_manager.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "platform/log.h"

#include <algorithm>

namespace ys {

REGISTER(DBMigrationManager);

std::optional<int> BaseMigration::version() const {
    // V120 becomes "120" and gives 120; a name with other letters left over does not parse.
    return parseInt(replaceAll(toUpper(typeName(typeid(*this))), "V", ""));
}

int DBMigrationManager::bringThreeDigitsVersion(int version) {
    // Two zeros make up for the shortest number: 12 becomes "1200" and is cut to 120. The version
    // must not be negative, as the sign would take one of the three places.
    return *parseInt((toText(version) + "00").substr(0, 3));
}

void DBMigrationManager::fields(Fields& f) {
    f("_migrationTemplate", _migrationTemplate);
}

void DBMigrationManager::initialize(int currentDBVersion) {
    _migrationObject = instantiate(_migrationTemplate);
    _versionMigrationList.clear();
    for (const auto& step : _migrationObject->getComponents<BaseMigration>()) {
        if (!step->version())
            Log::info("[DBMigrationManager::initialize] '{}' is not named after a version.", typeName(typeid(*step)));
        else if (step->version() > bringThreeDigitsVersion(currentDBVersion))
            _versionMigrationList.push_back(step);
    }
    std::ranges::stable_sort(_versionMigrationList, {}, [](const auto& step) { return step->version(); });
}

std::string DBMigrationManager::migrate(std::string json, const std::string& fileName) const {
    Log::info("[DBMigrationManager::migrate] Filename: '{}' Json: {}", fileName, json);
    // Each step gets the text that the one before it gave; with no steps the text returns
    // unchanged.
    for (const auto& step : _versionMigrationList) {
        json = step->migration(json, fileName);
        Log::info("[DBMigrationManager::migrate] Migrated to Version: '{0}' Filename: '{1}' Json: {2}",
                  typeName(typeid(*step)), fileName, json);
    }
    return json;
}

void DBMigrationManager::release() {
    Log::info("[DBMigrationManager::release] Released.");
    _versionMigrationList.clear();
    if (_migrationObject) _migrationObject->destroy();
}

} // namespace ys
