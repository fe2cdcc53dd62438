#pragma once

#include "framework/data/base_data_asset.h"
#include "framework/singletons/singleton.h"

namespace ys {

class WeaponSO;

enum class EndGameWeaponPopupSequence { None, TookWeapon, WeaponUsed, PopupShowed };

struct CollectedBulletItem {
    Handle<WeaponSO> weaponSO;
    int count = 0;
};

/// The bullets that each weapon has put into magazines, in the order of their first hit.
struct CollectedWeaponAndBullet {
    std::vector<CollectedBulletItem> datas;

    /// The weapon must be present.
    int& operator[](const WeaponSO* weapon);
    bool ContainsKey(const WeaponSO* weapon) const;
    void Add(Handle<WeaponSO> weapon, int count) { datas.push_back({weapon, count}); }
    int Count() const { return int(datas.size()); }
    std::vector<Handle<WeaponSO>> Keys() const;
};

/// The stats of the current run. They are not saved; the game reaches them through InstantData.
class InstantDataSO : public BaseDataAsset {
public:
    void fields(Fields& f) override;

    int year() const { return _year; }
    void setYear(int year);
    /// Tells the old and the new year. The listeners of a destroyed owner drop out by themselves.
    Signal<int, int>& yearChanged() { return _yearChangeEvent; }
    float collectedFireRate() const { return _collectedOutFireRate + _collectedInFireRate; }
    void addCollectedFireRate(float collected);
    /// Clears all but the year and oldFireRate.
    void onReset();

    int day = 0;        // from day and month doors
    float fireRate = 0; // seconds between shots
    float fireRange = 0;
    float firePower = 0; // the glove's
    float collectedRange = 0;
    int lastYearStatResult = 0; // the year's stat points that the run has received
    int moneyEarned = 0;
    int lastLeaderboardRank = 0;
    int leaderboardScore = 0;
    EndGameWeaponPopupSequence endGameWeaponPopupSequence = EndGameWeaponPopupSequence::None;
    CollectedWeaponAndBullet collectedWeaponAndBulletDataList;
    float oldFireRate = 0; // the interval by the linear curve

private:
    int _year = 0;
    float _collectedOutFireRate = 0; // points from upgrades, glove and start year
    float _collectedInFireRate = 0;  // points won in play
    Signal<int, int> _yearChangeEvent;
};

/// The door to the run stats. In a scene without this component, changes do nothing and reads give the last run's.
class InstantData : public BaseSingleton<InstantData> {
public:
    static int year() { return stats().year(); }
    static int day() { return stats().day; }
    static float fireRate() { return stats().fireRate; }
    static float oldFireRate() { return stats().oldFireRate; }
    static float fireRange() { return stats().fireRange; }
    static float firePower() { return stats().firePower; }
    static float collectedFireRate() { return stats().collectedFireRate(); }
    static float collectedRange() { return stats().collectedRange; }
    static int lastYearStatResult() { return stats().lastYearStatResult; }
    static int moneyEarned() { return stats().moneyEarned; }
    static int lastLeaderboardRank() { return stats().lastLeaderboardRank; }
    static int leaderboardScore() { return stats().leaderboardScore; }
    static EndGameWeaponPopupSequence endGameWeaponPopupSequence() { return stats().endGameWeaponPopupSequence; }
    static CollectedWeaponAndBullet& collectedWeaponAndBulletDataList() {
        return stats().collectedWeaponAndBulletDataList;
    }

    static void setYear(int value);
    static void setDay(int value) { set(stats().day, value); }
    static void setFireRate(float value) { set(stats().fireRate, value); }
    static void setFireRange(float value) { set(stats().fireRange, value); }
    static void setFirePower(float value) { set(stats().firePower, value); }
    static void setCollectedRange(float value) { set(stats().collectedRange, value); }
    static void setLastYearStatResult(int value) { set(stats().lastYearStatResult, value); }
    static void setMoneyEarned(int value) { set(stats().moneyEarned, value); }
    static void setLastLeaderboardRank(int value) { set(stats().lastLeaderboardRank, value); }
    static void setLeaderboardScore(int value) { set(stats().leaderboardScore, value); }
    static void setEndGameWeaponPopupSequence(EndGameWeaponPopupSequence value) {
        set(stats().endGameWeaponPopupSequence, value);
    }
    static void addCollectedFireRate(float collected);
    static void onReset();

    /// Listens to the year: a method of `owner`, or a callback, taking the old and the new year.
    template <class Owner, class Listener>
    static void addListener(Owner* owner, Listener listener) {
        stats().yearChanged().add(owner, std::move(listener));
    }
    static void removeListener(const Object* owner) { stats().yearChanged().removeAll(owner); }

private:
    static InstantDataSO& stats();
    template <class T>
    static void set(T& stat, T value) {
        if (instance()) stat = value;
    }
};

} // namespace ys
