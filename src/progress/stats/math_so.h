#pragma once

#include "framework/data/base_data_asset.h"

namespace ys {

class DataSO;
class InstantDataSO;

/// The fire-rate power curve, in hundredths: shots a second are (a * (b + points past the hand-over)) ^ c.
struct FireRateCalculationFactors {
    float a = 3450, b = 2850, c = 31;

    void fields(Fields& f);
    float getA() const { return a / 100; }
    float getB() const { return b / 100; }
    float getC() const { return c / 100; }
    std::string getJsonString() const;
    /// The defaults stand in for whatever the text lacks.
    static FireRateCalculationFactors create(std::string_view text);
};

/// The balance formulas. Nearly every constant is a remote value, read at each use.
class MathSO : public BaseDataAsset {
public:
    static constexpr std::string_view KEY_FIRERATE_EVENT = "KEY_FIRERATE_EVENT_2";
    /// Below this interval, in seconds, a weapon fires from alternating sides.
    static constexpr float MAX_SINGLE_BULLET_FIRE_RATE = 0.099f;

    void fields(Fields& f) override;

    /// Shots a second.
    static float maxFireRate();
    static float maxPlayerBPS();
    /// The shortest interval.
    static float MAX_FIRE_RATE() { return 1 / maxFireRate(); }
    static float fireRateCalculationLimit();
    static float fireRateMaxFactor();
    static FireRateCalculationFactors fireRateCalculationFactor();
    static bool usesPowerCurve();

    /// Seconds between shots for that many fire-rate points: a linear curve that hands over to a power curve.
    float getFireRateAtLevel(float totalCollectable, bool hasDualWeapon, bool hasTripleWeapon) const;
    /// The same curve in shots a second, without side effects.
    static float getBPSForGraphic(float totalCollectable, bool newCalculation, bool hasDualWeapon,
                                  bool hasTripleWeapon);
    /// The most points that still shorten the interval.
    static float getPlayerMaxCollectable();
    static float getMaxCollectable();

    static float getRangeAtLevel(int level, float collectable);
    float getIncomeAtLevel(int level) const;
    int getInitYearAtLevel(int level, int permanentYear) const;
    static int getEndGameReward(float sessionCollectedMoney, int extraMoney);
    static float getFireRateUpgradeCost(int level);
    static float getInitYearUpgradeCost(int level);
    static float getRangeUpgradeCost(int level);
    static float getIncomeUpgradeCost(int level);
    static float getPowerUpgradeCost(int level);
    int GetRevengeCost() const;
    /// From 1 to 2: what track props multiply their health by.
    static float difficultyCoefficient(float factor);

    int initYearValue = 1800;
    float initIncomeValue = 1;

private:
    Handle<DataSO> _dataSo;
    Handle<InstantDataSO> _instantData;
};

} // namespace ys
