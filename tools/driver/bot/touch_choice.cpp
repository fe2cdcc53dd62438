#include "driver/bot/touch_choice.h"

#include "driver/interface.h"
#include "driver/scripted_game.h"
#include "engine/canvas/interface_query.h"
#include "engine/canvas/pointer.h"
#include "engine/scene/scenes.h"
#include "framework/loading/scene_manager.h"
#include "platform/preferences.h"
#include "popups/base/base_popup.h"
#include "popups/tutorial/tutorial_ui.h"
#include "popups/tutorial/ultimate_hints.h"
#include "progress/inventory/inventory_manager.h"
#include "run/flow/game_manager.h"
#include "run/ultimates/ultimate_manager.h"
#include "ui/buttons/ui_base_video_button.h"
#include "ui/upgrades/upgrade_button_ui.h"

namespace ys {
namespace {

/// The names of the controls that lead on without a video, the most urgent first.
constexpr std::string_view exits[] = {"CloseAd",  "SkipAd",      "CollectAd", "ClaimItem",     "Decline",
                                      "Continue", "CloseButton", "Close",     "TapToContinue", "Leave"};

Vec2 pointOf(const InterfaceView::Target& button) {
    return flipY(button.rect.center());
}

/// A popup's offer, such as a bigger magazine, that the player has the money for.
bool isAffordableOffer(const SceneObject& button) {
    const auto pay = button.getComponent<UIBaseVideoButton>();
    return pay && button.getComponentInParent<BasePopup>() && pay->Status() == VideoStatus::SoftCurrency &&
           pay->Cost > 0 && pay->Cost <= InventoryManager::money();
}

/// The taps that a tutorial's hand or the double-tap hint asks for.
std::optional<TouchChoice> followHand() {
    if (const auto hand = findObject<TutorialHand>())
        return TouchChoice{flipY(Vec2(hand->position())),
                           hand->animation() == TutorialHandAnimation::DOUBLE_TAP ? 2 : 1};
    const auto hint = GameManager::isPause ? findObject<UIDoubleTapTutorial>() : nullptr;
    if (hint && hint->isAskingForTaps()) return TouchChoice{{540, 900}, 2};
    return std::nullopt;
}

} // namespace

std::optional<TouchChoice> chooseTouch(bool spendsMoney) {
    const auto buttons = queryInterface().buttons;
    for (const auto& button : buttons)
        if (spendsMoney && isAffordableOffer(*button.object)) return TouchChoice{pointOf(button)};
    for (const std::string_view name : exits)
        for (const auto& button : buttons)
            if (button.object->name() == name) return TouchChoice{pointOf(button)};
    // The settlement's building goes on until its bricks are spent.
    for (const auto& button : buttons)
        if (button.object->path().ends_with("BuildPanel/Bottom/Build"))
            return TouchChoice{.point = pointOf(button), .holdFrames = 120};
    return followHand();
}

std::optional<Vec2> readyUltimate() {
    // Its first use is left to the game's own lesson.
    if (!Preferences::hasKey(UIDoubleTapTutorial::KEY_TUTORIAL_DOUBLE_TAP)) return std::nullopt;
    if (GameManager::isPause || !UltimateManager::instance()->isCurrentUltimateAvailable()) return std::nullopt;
    return findButton("UltimateButton");
}

std::optional<Vec2> cheapestUpgrade() {
    std::optional<Vec2> point;
    float lowest = InventoryManager::money() + 1;
    for (const auto& button : queryInterface().buttons) {
        const auto tile = button.object->getComponent<UpgradeButtonUI>();
        if (!tile || tile->state() != UpgradeState::Active) continue;
        if (const float cost = InventoryManager::getUpgradeCost(tile->type()); cost < lowest) {
            lowest = cost;
            point = pointOf(button);
        }
    }
    return point;
}

std::optional<Vec2> wayHome() {
    // Also while the start is held back: a popup that waits to be shown may wait for the start menu.
    if (SceneManager::instance()->isLoading()) return std::nullopt;
    return findButton("Home");
}

bool isCovered(Vec2 point) {
    return Pointer::raycast(flipY(point));
}

} // namespace ys
