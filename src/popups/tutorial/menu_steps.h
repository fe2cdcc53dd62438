#pragma once

#include "popups/tutorial/tutorial_step_so.h"

namespace ys {

// The steps that lead through the footer, the backpack and its item popup.

class TouchBackpackButtonStep : public TutorialItemStepSO {
    RectTransform& onActive() override;
};

class TouchHomeButtonStep : public TutorialItemStepSO {
    RectTransform& onActive() override;
};

class TouchCloseButtonStep : public TutorialItemStepSO {
    RectTransform& onActive() override;
};

class TouchEquipmentsButtonStep : public TutorialItemStepSO {
    RectTransform& onActive() override;
};

/// Points at the first pet that is owned or on offer.
class TouchPetStatsButtonStep : public TutorialItemStepSO {
    RectTransform& onActive() override;
};

/// Scrolls to the ultimates and points at the first that is owned.
class TouchUltimateStatsButtonStep : public TutorialItemStepSO {
public:
    void fields(Fields& f) override;

    float scrollBottomToTopDuration = 0.33f; // seconds

private:
    void onPreActivationCustomLogic(Action onComplete) override;
    RectTransform& onActive() override;
};

/// Points at a weapon of the first era.
class TouchWeaponStatsButtonStep : public TutorialItemStepSO {
public:
    void fields(Fields& f) override;

    int weaponIndex = 1;

private:
    RectTransform& onActive() override;
};

enum class EquipButtonType { Pet, Ultimate };

/// Has the player equip the first pet or ultimate, after taking it off if need be. It is passed over when the open item
/// is not owned, and so cannot be equipped.
class TouchEquipButtonStep : public TutorialItemStepSO {
public:
    void fields(Fields& f) override;

    EquipButtonType equipButtonType = EquipButtonType::Pet;

private:
    void onPreActivationCustomLogic(Action onComplete) override;
    RectTransform& onActive() override;
};

/// Runs through the weapons from the last to the first, and then uncovers the stats.
class ShowPlayerStatsStep : public TutorialItemStepSO {
public:
    void fields(Fields& f) override;

    Ease scrollBottomToTopAnimation = Ease::Linear;
    float scrollBottomToTopDuration = 0.33f; // seconds
    float waitButtonDuration = 2;            // seconds at the bottom of the list

private:
    void onPreActivationCustomLogic(Action onComplete) override;
    RectTransform& onActive() override;
    void onStepCompleted() override { _delayTween.kill(); }

    Tween _delayTween;
};

} // namespace ys
