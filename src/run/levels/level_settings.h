/*
 * Holds two settings assets as plain data: the extras of a play, which setters fill and
 * clearSessionBasedData() resets, and a selection of character, sky and camera. ConfigSO keeps the
 * selected types apart from the lists that describe them, and its lookups join the two by type.
 */
#pragma once

#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "framework/data/base_data_asset.h"

namespace ys {

/// Extras that last for one play.
class GameStateSO : public BaseDataAsset {
public:
    void fields(Fields& f) override;

    float moneyCollectedDuringSessionSmallVersion() const { return moneyCollectedDuringSession / 100; }
    void clearSessionBasedData();
    void setEndGameMoneyMultiplier(float value) { endGameMoneyMultiplier = value; }
    void increaseMoneyCollctedDuringSession(float value) { moneyCollectedDuringSession += value; }
    void resetMoneyCollectedDuringSession() { moneyCollectedDuringSession = 0; }
    void setFireCount(int value) { sessionBasedAdditionalFireCount = value; }
    void setStartMoney(int value) { sessionBasedAdditionalStartMoney = value; }
    void setMultiShootState(bool state) { sessionBasedDoubleShootActive = state; }

    int sessionBasedAdditionalFireCount = 0;
    int sessionBasedAdditionalStartMoney = 0;
    bool sessionBasedDoubleShootActive = false;
    float endGameMoneyMultiplier = 1;
    float moneyCollectedDuringSession = 0;

private:
    // Extras that come with the asset's data do not survive loading, so a play starts from the
    // cleared values.
    void onLoaded() override { clearSessionBasedData(); }
};

// The first name in each of these three enums is what {} yields, and so the initial choice in
// ConfigSO. Reordering them changes that choice.
enum class CharacterType { CharacterBrown, CharacterBlue };
enum class SkyboxType { SkyboxPurple, SkyboxBlue };
enum class FollowCameraType { Default, CrossLook, FarAway };

struct CharacterInfo {
    void fields(Fields& f);

    CharacterType type{};
    Template<> characterTemplate;
};

struct SkyboxInfo {
    void fields(Fields& f);

    SkyboxType type{};
    MaterialRef skyboxMaterial;
    Color fogColor;
    Color cloudColor;
};

/// A choice of character, sky and camera. Lookups give the first match, or none.
class ConfigSO : public BaseDataAsset {
public:
    void fields(Fields& f) override;

    // Looks up the selected type, while the overload can ask for another without changing the
    // selection.
    const CharacterInfo* bringCharacter() const { return bringCharacter(type); }
    const CharacterInfo* bringCharacter(CharacterType characterType) const;
    const SkyboxInfo* bringSkyboxInfo() const;

    CharacterType type{};
    SkyboxType skyboxType{};
    FollowCameraType followCameraType{};
    std::vector<CharacterInfo> infos;
    std::vector<SkyboxInfo> skyboxInfos;
};

} // namespace ys
