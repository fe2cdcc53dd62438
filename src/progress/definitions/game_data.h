#pragma once

#include "framework/singletons/singleton.h"
#include "progress/definitions/evolve_data.h"
#include "progress/definitions/lazy_template.h"
#include "run/weapons/glove_type.h"

namespace ys {

class BaseUltimateSO;
class EndGameWeaponSO;
class GloveSO;
class LevelStageSO;
class MagazineObject;
class MagazineSO;
class PetSO;
class WeaponSO;

/// The lists of all that the player can win or meet.
class GameDataSO : public BaseDataAsset {
public:
    void fields(Fields& f) override;
    /// An authoring aid: numbers the weapons from 1 in list order.
    void setOrderTheWeapons();

    std::vector<Handle<MagazineSO>> magazineList;
    std::vector<GuardData> guardList;
    std::vector<Handle<WeaponSO>> weaponList;
    std::vector<Handle<EndGameWeaponSO>> endGameWeaponList;
    std::vector<Handle<GloveSO>> gloveList;
    std::vector<Handle<PetSO>> petList;
    std::vector<Handle<BaseUltimateSO>> ultimateList;
    std::vector<Handle<LevelStageSO>> bossStageList;
    Vec3 petSpawnPosition;
    Vec3 dualDoorSpawnPosition;
};

/// The weapon of a year and the one after it. Both are empty when either is missing.
struct WeaponSpan {
    Handle<WeaponSO> weapon;
    Handle<WeaponSO> nextWeapon;
    int year = 0;
    int nextYear = 0;
};

/// Looks content up, and orders the weapons, one a decade, as the remote text "weapon_list_text" says. A search that
/// finds nothing gives an empty handle unless noted.
class GameData : public BaseSingleton<GameData> {
public:
    static constexpr int firstYear = 1800;
    static constexpr int yearsPerWeapon = 10;

    void fields(Fields& f) override;
    void init();

    static int getWeaponIndexByYear(int year);
    /// The last weapon serves for all later years.
    static Handle<WeaponSO> getWeaponByYear(int year);
    /// 1790 for a weapon that is not in play.
    static int getYearByWeaponData(const WeaponSO* weapon);
    static WeaponSpan getWeaponDatas(int year);
    static int GetMaxWeaponYear();
    static int endgameWeaponCount() { return int(data().endGameWeaponList.size()); }
    /// An index past the list gives the last.
    static Handle<EndGameWeaponSO> getEndgameWeaponBy(int index);

    static int maxGloveLevel() { return int(getGloveList().size()) - 1; }
    static const std::vector<Handle<GloveSO>>& getGloveList() { return data().gloveList; }
    static Handle<GloveSO> getGloveSOBy(int level);
    static void getGloveObject(int level, GloveType gloveType, const Object* owner, LazyTemplate<>::Callback callback);

    static int maxPetLevel() { return int(data().petList.size()) - 1; }
    static Handle<PetSO> getPetDataByLevel(int level);
    static Handle<PetSO> getPetDataById(std::string_view id);
    static Handle<BaseUltimateSO> GetUltimateDataById(std::string_view id);
    static void AddUltimate(Handle<BaseUltimateSO> asset) { data().ultimateList.push_back(asset); }

    static int maxMagazineLevel() { return int(data().magazineList.size()) - 1; }
    static Handle<MagazineSO> getMagazineSOBy(int level);
    // These three throw when the content lacks the row.
    static Template<MagazineObject> getMagazineDataBy(int level);
    static Template<BaseEvolvableObject> getGuardDataBy(int level);
    /// Levels count from 1; the last stage serves for all later ones.
    static Handle<LevelStageSO> GetBossStageByLevel(int level);

    static Vec3 petSpawnPoint() { return data().petSpawnPosition; }
    static Vec3 dualDoorSpawnPosition() { return data().dualDoorSpawnPosition; }

private:
    void onAwake() override;
    static GameDataSO& data() { return *instance()->_gameData; }
    static int yearOfIndex(int index) { return firstYear + index * yearsPerWeapon; }

    Handle<GameDataSO> _gameData;
    std::vector<Handle<WeaponSO>> weaponList; // in the order of play; a weapon may repeat
};

} // namespace ys
