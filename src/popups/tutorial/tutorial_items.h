#pragma once

#include "popups/tutorial/tutorial_item_so.h"

namespace ys {

/// Due in the menu once a pet is owned or on offer.
class PetTutorialItemSO : public TutorialItemSO {
public:
    bool isConditionMet() override;
};

/// Due in the menu once an ultimate is owned.
class UltimateTutorialItemSO : public TutorialItemSO {
public:
    bool isConditionMet() override;
};

/// Due in a run with an ultimate. When it says so, it has also ended every cooldown.
class UltimateUsageTutorialItemSO : public TutorialItemSO {
public:
    void fields(Fields& f) override;
    bool isConditionMet() override;

    Handle<TutorialItemSO> requiredTutorial;
};

/// Due in the menu once the weapon at which its TouchWeaponStatsButtonStep points has been reached.
class WeaponTutorialItemSO : public TutorialItemSO {
public:
    bool isConditionMet() override;

private:
    bool hasReachedWeapon() const;
};

} // namespace ys
