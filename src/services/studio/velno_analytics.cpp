/*
 * Gathers the save data of all listed assets into one JSON object whenever a level has loaded, and
 * hands it to the API component. The static log calls take the same way out through the registered
 * instance. The user id comes from the publisher's core at the time of each call, so it is never
 * stored here.
 */
#include "services/studio/velno_analytics.h"

#include "framework/data/base_data_asset.h"
#include "platform/log.h"
#include "services/publisher/marlune_core.h"
#include "services/studio/velno_api.h"

namespace ys {

REGISTER(VelnoAnalytics);

namespace {

void onSaveSuccess(const std::string& response) {
    Log::info("[VelnoAnalytics]: onSaveSuccess - {}", Log::excerpt(response));
}

void onSaveFail(const std::string& response) {
    Log::info("[VelnoAnalytics]: onSaveFail - {}", Log::excerpt(response));
}

} // namespace

void VelnoAnalytics::fields(Fields& f) {
    f("_api", _api)("_saveData", _saveData);
}

void VelnoAnalytics::onEnable() {
    addListener(Events::LEVEL_LOADED, &VelnoAnalytics::updateSave);
}

std::string VelnoAnalytics::getUserID() {
    // Without a core, uploads still go out, under this fixed name as both user and device id.
    const auto core = MarluneCore::registeredInstance();
    return core ? core->userId : "MarluneNotFound";
}

void VelnoAnalytics::updateSave() {
    // Spares the work of writing out every asset when nothing could be sent.
    if (!_api->hasHost()) return;
    Document records;
    records.writer().setObject();
    for (const auto& asset : _saveData) {
        const std::string name = asset->assetName();
        // Creates the member under the asset's name, so that writeSave has a value to fill.
        records.writer()[name].setNull();
        asset->writeSave(records.writer()[name]);
    }
    _api->updateUserSaveGame(getUserID(), getDeviceID(), records.text(), onSaveSuccess, onSaveFail);
}

void VelnoAnalytics::setLogList(const std::string& logListJSON) {
    if (const auto self = registeredInstance())
        self->_api->updateUserLogs(getUserID(), getDeviceID(), logListJSON, onSaveSuccess, onSaveFail);
}

void VelnoAnalytics::addLog(const std::string& logJSON) {
    if (const auto self = registeredInstance())
        self->_api->addLog(getUserID(), getDeviceID(), logJSON, "1", onSaveSuccess, onSaveFail);
}

} // namespace ys
