/*
 * Names the fields of the two settings assets and of their list entries for the content system,
 * resets the extras of a play, and looks up characters and skies by type.
 */
#include "run/levels/level_settings.h"

#include "engine/content/fields.h"

#include <algorithm>

namespace ys {

REGISTER(GameStateSO);
REGISTER(ConfigSO);

void GameStateSO::fields(Fields& f) {
    f("sessionBasedAdditionalFireCount", sessionBasedAdditionalFireCount);
    f("sessionBasedAdditionalStartMoney", sessionBasedAdditionalStartMoney);
    f("sessionBasedDoubleShootActive", sessionBasedDoubleShootActive);
    f("endGameMoneyMultiplier", endGameMoneyMultiplier)("moneyCollectedDuringSession", moneyCollectedDuringSession);
}

// The multiplier goes back to 1, which leaves a product unchanged; the rest go to zero or off.
// These values repeat the initial ones in the class, so a change to one needs the other.
void GameStateSO::clearSessionBasedData() {
    sessionBasedAdditionalFireCount = 0;
    sessionBasedAdditionalStartMoney = 0;
    sessionBasedDoubleShootActive = false;
    endGameMoneyMultiplier = 1;
    moneyCollectedDuringSession = 0;
}

void CharacterInfo::fields(Fields& f) {
    f("type", type)("characterTemplate", characterTemplate);
}

void SkyboxInfo::fields(Fields& f) {
    f("type", type)("skyboxMaterial", skyboxMaterial)("fogColor", fogColor)("cloudColor", cloudColor);
}

void ConfigSO::fields(Fields& f) {
    // In a data asset's file "type" names its class.
    f("characterType", type)("skyboxType", skyboxType)("followCameraType", followCameraType);
    f("infos", infos)("skyboxInfos", skyboxInfos);
}

// The pointer leads into infos, so it holds only until that list is changed.
const CharacterInfo* ConfigSO::bringCharacter(CharacterType characterType) const {
    const auto found = std::ranges::find(infos, characterType, &CharacterInfo::type);
    return found == infos.end() ? nullptr : &*found;
}

const SkyboxInfo* ConfigSO::bringSkyboxInfo() const {
    const auto found = std::ranges::find(skyboxInfos, skyboxType, &SkyboxInfo::type);
    return found == skyboxInfos.end() ? nullptr : &*found;
}

} // namespace ys
