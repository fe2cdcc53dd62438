/*
 * Dresses a level for the current season, which both components ask of the season manager. One
 * looks up the season's entry in its list, spawns the surroundings below its own object and sets
 * the global sky. The other compares the season with its own and shows or hides itself. Neither
 * watches for a change: after one, Initialize or Refresh has to be called again.
 */
#include "track/scenery/season_scenery.h"

#include "engine/content/fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/sky.h"

#include <algorithm>

namespace ys {

REGISTER(SeasonEnvironment);
REGISTER(SeasonObject);

void SeasonEnvironment::SeasonEnvironmentData::fields(Fields& f) {
    f("season", season)("environmentTemplate", environmentTemplate)("skybox", skybox);
}

void SeasonEnvironment::fields(Fields& f) {
    f("_defaultSkybox", _defaultSkybox)("_datas", _datas);
}

void SeasonEnvironment::Initialize() {
    // Clearing first lets this be called repeatedly without piling up surroundings. It also sets
    // the default sky, which stays when the season has no entry or its entry has no sky.
    ResetEnvironment();
    const auto* data = GetEnvironmentDataByType(SeasonManager::instance()->CurrentSeason());
    if (!data) return;
    if (data->environmentTemplate) _environmentObject = instantiate(data->environmentTemplate, &object());
    if (data->skybox) RenderSettings::current().sky = data->skybox;
}

void SeasonEnvironment::ResetEnvironment() {
    if (_environmentObject) _environmentObject->destroy();
    if (_defaultSkybox) RenderSettings::current().sky = _defaultSkybox;
}

const SeasonEnvironment::SeasonEnvironmentData*
SeasonEnvironment::GetEnvironmentDataByType(SeasonType seasonType) const {
    const auto found = std::ranges::find(_datas, seasonType, &SeasonEnvironmentData::season);
    return found == _datas.end() ? nullptr : &*found;
}

void SeasonObject::fields(Fields& f) {
    f("_seasonType", _seasonType)("_hideType", _hideType)("_autoRefreshOnStart", _autoRefreshOnStart)("_meshRenderer",
                                                                                                      _meshRenderer);
}

void SeasonObject::onStart() {
    if (_autoRefreshOnStart) Refresh();
}

void SeasonObject::Refresh() {
    const bool inSeason = SeasonManager::instance()->CurrentSeason() == _seasonType;
    // Mesh hides the renderer alone and leaves the object active; the other choice switches the
    // whole object.
    if (_hideType == HideType::Mesh)
        _meshRenderer->setEnabled(inSeason);
    else
        object().setActive(inSeason);
}

} // namespace ys
