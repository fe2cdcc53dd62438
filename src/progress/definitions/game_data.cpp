/*
 * Looks up weapons, gloves, pets, ultimates, magazines, guards and boss stages by year, level, id
 * or index. Weapons follow a play order of their own: init() builds weaponList from a remote text
 * of ids, and the year methods walk along it in steps of yearsPerWeapon. The other lookups read
 * the asset through data(). Both paths go through instance(), and weapon lookups find nothing
 * until onAwake() has run init().
 */
#include "progress/definitions/game_data.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "framework/remote/remote_service.h"
#include "platform/log.h"
#include "progress/definitions/glove_so.h"
#include "progress/definitions/magazine_so.h"
#include "progress/definitions/pet_so.h"
#include "progress/definitions/theme_assets.h"
#include "progress/definitions/weapon_so.h"
#include "progress/records/rows.h"
#include "run/ultimates/base_ultimate_so.h"

namespace ys {

REGISTER(GameDataSO);
REGISTER(GameData);

namespace {

/// An index past the end gives the last element.
template <class T>
Handle<T> atOrLast(const std::vector<Handle<T>>& list, int index, std::string_view what) {
    // A negative index counts as missing content, like an empty list, and is not clamped to 0.
    // Index 7 in a list of 3 gives element 2.
    if (list.empty() || index < 0) throw ContentError(fmt::format("[GameData] there is no {} {}", what, index));
    return list[std::min(index, int(list.size()) - 1)];
}

std::vector<Handle<WeaponSO>> remoteWeaponOrder(const std::vector<Handle<WeaponSO>>& weapons) {
    if (weapons.empty()) return {};
    std::vector<std::string> numbers;
    // The default order is the ids from 1 to that of the last weapon, such as "1,2,3". This relies
    // on the numbering that setOrderTheWeapons() gives, where the last weapon has the highest id.
    for (int id = 1; id <= weapons.back()->id; ++id) numbers.push_back(toText(id));
    const std::string text = RemoteService::getString(RemoteKeys::weapon_list_text, join(numbers, ","));
    Log::info("{}", text);

    std::vector<Handle<WeaponSO>> order;
    // The text decides order and repetition, and ids without a weapon are skipped: with weapons 1
    // to 3, "3,1,9,3" gives 3, 1, 3.
    for (const auto& piece : split(text, ','))
        if (const auto weapon = findShared(weapons, &WeaponSO::id, parseInt(piece))) order.push_back(weapon);
    return order;
}

} // namespace

void GameDataSO::fields(Fields& f) {
    f("magazineList", magazineList)("guardList", guardList)("weaponList", weaponList);
    f("endGameWeaponList", endGameWeaponList)("gloveList", gloveList)("petList", petList);
    f("ultimateList", ultimateList)("bossStageList", bossStageList)("petSpawnPosition", petSpawnPosition);
    f("dualDoorSpawnPosition", dualDoorSpawnPosition);
}

void GameDataSO::setOrderTheWeapons() {
    int id = 0;
    for (const auto& weapon : weaponList) weapon->id = ++id;
}

void GameData::fields(Fields& f) {
    f("_gameData", _gameData);
}

void GameData::onAwake() {
    BaseSingleton::onAwake();
    init();
}

void GameData::init() {
    weaponList = remoteWeaponOrder(_gameData->weaponList);
    // With an empty order, getWeaponByYear() would throw for every year.
    if (weaponList.empty()) {
        Log::warning("[GameData::init] The weapon order names no weapon; using the order of the asset.");
        weaponList = _gameData->weaponList;
    }
    // Goes through the asset's list, since the play order may leave a weapon out or repeat it.
    for (const auto& weapon : _gameData->weaponList) weapon->reset();
    for (const auto& glove : _gameData->gloveList) glove->reset();
}

int GameData::getWeaponIndexByYear(int year) {
    // Counts whole decades: 1809 gives 0, 1810 gives 1 and 1895 gives 9. Years before 1800 also
    // give 0, so the index is never negative, but it has no upper limit; callers deal with one
    // past the end.
    return year > firstYear ? (year - firstYear) / yearsPerWeapon : 0;
}

Handle<WeaponSO> GameData::getWeaponByYear(int year) {
    return atOrLast(instance()->weaponList, getWeaponIndexByYear(year), "weapon");
}

int GameData::getYearByWeaponData(const WeaponSO* weapon) {
    const auto& weapons = instance()->weaponList;
    // A weapon that repeats in the order gets the year of its first place, where the search stops.
    const auto found = std::ranges::find(weapons, weapon, &Handle<WeaponSO>::get);
    return yearOfIndex(found == weapons.end() ? -1 : int(found - weapons.begin()));
}

WeaponSpan GameData::getWeaponDatas(int year) {
    const auto& weapons = instance()->weaponList;
    const int index = getWeaponIndexByYear(year);
    const int last = int(weapons.size()) - 1;
    // With three weapons, 1815 gives the second and third with the years 1810 and 1820. 1825 falls
    // on the last weapon, which has no successor, so just the year 1820 is filled in; 1830 gives
    // an empty span.
    if (index > last) return {};
    if (index == last) return {.year = yearOfIndex(index)};
    return {weapons[index], weapons[index + 1], yearOfIndex(index), yearOfIndex(index + 1)};
}

int GameData::GetMaxWeaponYear() {
    return yearOfIndex(int(instance()->weaponList.size()) - 1);
}

Handle<EndGameWeaponSO> GameData::getEndgameWeaponBy(int index) {
    return atOrLast(data().endGameWeaponList, index, "end-game weapon");
}

Handle<GloveSO> GameData::getGloveSOBy(int level) {
    // Matches the glove's own level, not its place in the list. Levels below 0 are read as 0.
    return findShared(getGloveList(), &GloveSO::level, std::max(level, 0));
}

void GameData::getGloveObject(int level, GloveType gloveType, const Object* owner, LazyTemplate<>::Callback callback) {
    const auto glove = getGloveSOBy(level);
    if (gloveType == GloveType::Left)
        glove->getLeftAsync(owner, std::move(callback));
    else
        glove->getRightAsync(owner, std::move(callback));
}

Handle<PetSO> GameData::getPetDataByLevel(int level) {
    return findShared(data().petList, &PetSO::level, level);
}

Handle<PetSO> GameData::getPetDataById(std::string_view id) {
    return findShared(data().petList, &PetSO::id, id);
}

Handle<BaseUltimateSO> GameData::GetUltimateDataById(std::string_view id) {
    return findShared(data().ultimateList, &BaseUltimateSO::id, id);
}

Handle<MagazineSO> GameData::getMagazineSOBy(int level) {
    return findShared(data().magazineList, &MagazineSO::id, level);
}

Template<MagazineObject> GameData::getMagazineDataBy(int level) {
    if (const auto magazine = getMagazineSOBy(level)) return magazine->magazineTemplate;
    throw ContentError(fmt::format("[GameData] there is no magazine {}", level));
}

Template<BaseEvolvableObject> GameData::getGuardDataBy(int level) {
    if (const auto* guard = findBy(data().guardList, &GuardData::evolveId, level)) return guard->objectTemplate;
    throw ContentError(fmt::format("[GameData] there is no guard {}", level));
}

Handle<LevelStageSO> GameData::GetBossStageByLevel(int level) {
    // Level 1 maps to index 0, and lower levels count as 1. With 5 stages, level 9 asks for index
    // 8 and gets the one at index 4.
    return atOrLast(data().bossStageList, std::max(level, 1) - 1, "boss stage");
}

} // namespace ys
