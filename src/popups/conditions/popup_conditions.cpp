// The show condition of each kind of popup. Only content names these classes.

#include "engine/content/fields.h"
#include "framework/remote/remote_service.h"
#include "framework/util/saturating.h"
#include "meta/bridge/runner_meta_integrations.h"
#include "popups/base/popup_type.h"
#include "popups/conditions/condition_control.h"
#include "progress/eras/casual_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/settlement/meta_so.h"
#include "progress/stats/instant_data.h"
#include "run/flow/game_manager.h"
#include "run/levels/data_so.h"
#include "run/levels/level_manager.h"
#include "run/objectives/objective_check_point_center.h"

namespace ys {

using namespace RemoteKeys;
using RemoteService::getBool;
using RemoteService::getInt;

// A rule with a fixed answer. The popups derive their own classes from it instead of sharing one,
// so that each can be registered under its own name.
template <bool Answer>
class FixedCondition : public ConditionControl {
    bool isConditionMet() override { return Answer; }
};

class PetPurchaseEraUnlockPopupConditionalControl : public FixedCondition<true> {};
class UnlockItemPopupConditionalControl : public FixedCondition<true> {};
class ShopConditionalControl : public FixedCondition<true> {};
class SettingsPopupControl : public FixedCondition<true> {};
class ShopOfferConditionalControl : public FixedCondition<false> {};
class LeagueStatsPopupConditionalControl : public FixedCondition<false> {};
// Inherits the base rule, so asking it throws std::logic_error; its popup has to be opened
// directly.
class RewardsPopupConditionalControl : public ConditionControl {};

class LevelCompletePopupConditionalControl : public ConditionControl {
    bool isConditionMet() override { return !LevelManager::isCalendarLevel(); }
};

class RangeAndIncomeOfferPopupConditionControl : public LevelCompletePopupConditionalControl {};

/// A condition with a level window, which is closed until the first level load.
class WindowCondition : public ConditionControl {
protected:
    bool isInWindow() const { return _window.contains(InventoryManager::level()); }
    // Adds the inventory's own check for this kind of popup to the window. Both must agree.
    bool isDue(PopupType type) const {
        return InventoryManager::isAvailableToOpenPopupAtThisLevel(type) && isInWindow();
    }

    LevelWindow _window;
};

class BiggerClipPopupConditionalControl : public WindowCondition {
    void onInitialize() override {
        // By default levels 7, 14, 21 and so on up to 994, the last step within 999.
        _window = {getBool(magazine_rewarded_popup_availability_boolean, true),
                   getInt(magazine_rewarded_popup_level_first_integer, 7),
                   getInt(magazine_rewarded_popup_level_last_integer, 999),
                   getInt(magazine_rewarded_popup_level_interval_integer, 7)};
    }
    bool isConditionMet() override { return isDue(PopupType::BiggerClip) && InventoryManager::hasMagazineToUpgrade(); }
};

class BulletDoorValuePopupConditionalControl : public WindowCondition {
    void onInitialize() override {
        // By default levels 11, 20, 29 and so on up to 92; the next step, 101, is past the last
        // level.
        _window = {getBool(bullet_door_rewarded_popup_availability_boolean, true),
                   getInt(bullet_door_rewarded_popup_level_first_integer, 11),
                   getInt(bullet_door_rewarded_popup_level_last_integer, 100),
                   getInt(bullet_door_rewarded_popup_level_interval_integer, 9)};
    }
    bool isConditionMet() override {
        // Asks whether a further door level exists: with 5 entries, levels 0 to 3 pass and 4 does
        // not. The saturated sum keeps a huge saved level from wrapping round to a negative
        // number, which would pass.
        return isDue(PopupType::BulletDoor) && addSaturated(InventoryManager::bulletDoorLevel(), 1) <
                                                   GameManager::instance()->BulletDoorLevelDataCount();
    }
};

class DualWeaponPopupConditionalControl : public WindowCondition {
    void onInitialize() override {
        // The first level is the remote value plus one, so the defaults open at 5, 16 and 27.
        // Saturation keeps the largest possible value from overflowing.
        _window = {getBool(double_shoot_rewarded_popup_availability_boolean, true),
                   addSaturated(getInt(double_shoot_rewarded_popup_level_first_integer, 4), 1),
                   getInt(double_shoot_rewarded_popup_level_last_integer, 30),
                   getInt(double_shoot_rewarded_popup_level_interval_integer, 11)};
    }
    bool isConditionMet() override {
        if (InventoryManager::isDualGunUnlimited()) return false;
        // Once the weapon has been used, the popup is due whatever the window says and even if the
        // player has a dual weapon. Asking changes the state to PopupShowed, so a second question
        // falls through to the ordinary rule below; ask once per decision.
        if (InstantData::endGameWeaponPopupSequence() == EndGameWeaponPopupSequence::WeaponUsed) {
            InstantData::setEndGameWeaponPopupSequence(EndGameWeaponPopupSequence::PopupShowed);
            return true;
        }
        return !InventoryManager::hasDualWeapon() && isInWindow();
    }
};

class WeaponOfferPopupConditionalControl : public WindowCondition {
    void onInitialize() override {
        // By default levels 3, 8, 13 and so on, with a last level so high that the interval alone
        // decides.
        _window = {getBool(gun_year_offer_rewarded_popup_availability_boolean, true),
                   getInt(gun_year_offer_rewarded_popup_level_first_integer, 3),
                   getInt(gun_year_offer_rewarded_popup_level_last_integer, 999999),
                   getInt(gun_year_offer_rewarded_popup_level_interval_integer, 5)};
    }
    bool isConditionMet() override { return isDue(PopupType::WeaponOffer) && InventoryManager::hasWeaponToUpgrade(); }
};

class PetPurchasePopupConditionalControl : public ConditionControl {
    bool isConditionMet() override {
        return InventoryManager::isAvailableToOpenPopupAtThisLevel(PopupType::PetPurchase) &&
               InventoryManager::shouldAppearPetPurchasePopup() && !InventoryManager::hasPet();
    }
};

class ActiveLeaderboardPopupConditionalControl : public ConditionControl {
    void onInitialize() override {
        _available = getBool(leaderboard_active_availability_boolean, true);
        _showOnlyLeagueChange = getBool(leaderboard_show_league_change_boolean, false);
        _ladderInterval = getInt(leaderboard_ladder_interval_integer, 2);
    }
    bool isConditionMet() override {
        if (!_available || LevelManager::isCalendarLevel()) return false;
        // Ranks get smaller as the player climbs: from 50 to 45 is a climb of 5, which beats the
        // default interval of 2, while 47 to 45 does not. A drop comes out negative. A league
        // change passes whatever the climb.
        const int climbed = InventoryManager::lastShownRank() - InstantData::lastLeaderboardRank();
        return InventoryManager::hasLeagueUp() || (!_showOnlyLeagueChange && climbed > _ladderInterval);
    }

    bool _available = false;
    bool _showOnlyLeagueChange = false;
    int _ladderInterval = 0; // a climb of more ranks than this is shown
};

class RateUsPopupConditionalControl : public ConditionControl {
    void fields(Fields& f) override { f("_dataSO", _dataSO); }
    void onInitialize() override {
        _minLevelRequirement = getInt(rate_us_popup_level_first_integer, 2);
        _levelFreq = getInt(rate_us_popup_level_interval_integer, 20);
    }
    bool isConditionMet() override {
        // Subtracted as long, so that an extreme remote value cannot overflow. The defaults give
        // levels 2, 22 and 42. The test for a distance of 0 or more is needed because negative
        // multiples would pass too: level 2 with a minimum of 22 has distance -20.
        const long distance = long(LevelManager::instance()->level()) - _minLevelRequirement;
        return !_dataSO->isRated && distance >= 0 && isOnInterval(distance, _levelFreq);
    }

    Handle<DataSO> _dataSO;
    int _minLevelRequirement = 0;
    int _levelFreq = 0;
};

class MetaFullMagazinPopupControl : public ConditionControl {
    bool isConditionMet() override {
        return RunnerMetaIntegrations::isMagazineFullCondition(FullMagazineDisplayType::Popup);
    }
};

class MetaUnlockedPopupConditionControl : public ConditionControl {
    void fields(Fields& f) override { f("_metaSo", _metaSo); }
    // The flag is just read here; opening the popup through this rule does not mark it as shown.
    bool isConditionMet() override { return !CasualManager::IsMetaLocked() && !_metaSo->isMetaPopupShow; }

    Handle<MetaSO> _metaSo;
};

// Exactly one of the two outcomes is met in a calendar level, and neither in an ordinary one. The
// objective is not looked at outside calendar levels, since the first test ends the question.
template <bool Won>
class CalendarOutcomeCondition : public ConditionControl {
    bool isConditionMet() override {
        return LevelManager::isCalendarLevel() && ObjectiveCheckPointCenter::instance()->IsObjectiveCompleted() == Won;
    }
};

class CalendarSuccessPopupConditionalControl : public CalendarOutcomeCondition<true> {};
class CalendarFailedPopupConditionalControl : public CalendarOutcomeCondition<false> {};

// Content finds the conditions by their registered names, so a new class needs its line here as
// well. The templates and WindowCondition are left out, as they serve just as bases.
REGISTER(PetPurchaseEraUnlockPopupConditionalControl);
REGISTER(UnlockItemPopupConditionalControl);
REGISTER(ShopConditionalControl);
REGISTER(SettingsPopupControl);
REGISTER(ShopOfferConditionalControl);
REGISTER(LeagueStatsPopupConditionalControl);
REGISTER(RewardsPopupConditionalControl);
REGISTER(LevelCompletePopupConditionalControl);
REGISTER(RangeAndIncomeOfferPopupConditionControl);
REGISTER(BiggerClipPopupConditionalControl);
REGISTER(BulletDoorValuePopupConditionalControl);
REGISTER(DualWeaponPopupConditionalControl);
REGISTER(WeaponOfferPopupConditionalControl);
REGISTER(PetPurchasePopupConditionalControl);
REGISTER(ActiveLeaderboardPopupConditionalControl);
REGISTER(RateUsPopupConditionalControl);
REGISTER(MetaFullMagazinPopupControl);
REGISTER(MetaUnlockedPopupConditionControl);
REGISTER(CalendarSuccessPopupConditionalControl);
REGISTER(CalendarFailedPopupConditionalControl);

} // namespace ys
