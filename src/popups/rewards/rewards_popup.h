#pragma once

#include "engine/canvas/sprite.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "popups/base/base_popup.h"

#include <variant>

namespace ys {

class Button;
class CanvasGroup;
class Text;
class UIFormatableText;
class UIToggleable;

struct RewardsPopupItemData {
    Sprite Icon;
    std::string Name; // may be empty within a chest
    std::string ValueText;
};

struct RewardsPopupChestData {
    Sprite Icon;
    std::string Name;
    std::vector<RewardsPopupItemData> Items = {};
};

using RewardsPopupBaseItemData = std::variant<RewardsPopupItemData, RewardsPopupChestData>;

struct RewardsPopupData {
    std::vector<RewardsPopupBaseItemData> RewardsList;
};

/// One of a chest's contents.
class UIRewardsPopupListItem : public Component {
public:
    void fields(Fields& f) override;
    void present(const RewardsPopupItemData& item);

private:
    Handle<Image> _iconImage;
    Handle<Text> _valueTextObject;
};

/// Tells the player what they have received, one reward a tap. Giving the rewards is the caller's work.
class RewardsPopup : public BasePopup {
public:
    /// None, and no callback, for an empty list or in a scene without the popup. It replaces a list that is on screen,
    /// and that list's callback.
    static Handle<RewardsPopup> RequestPopup(RewardsPopupData data, const Action& onComplete = {});

    void fields(Fields& f) override;
    using BasePopup::show;
    void show(Action onComplete, Action onSkipped) override;
    /// Fades out first.
    void hide(BasePopupCloseReason reason) override;
    /// A preview for developers.
    void TestShow();

private:
    void onEnable() override;
    void onDisable() override;
    void OnTapToContinueButtonClicked();

    Routine showRewards();
    void Clear();
    Sequence ShowReward(const RewardsPopupBaseItemData& reward);

    Template<UIRewardsPopupListItem> _listItemPrefab;
    Handle<CanvasGroup> _containerCanvasGroup;
    Handle<UIFormatableText> _rewardNameTitle;
    Handle<Image> _iconImage;
    Handle<UIFormatableText> _valueTextObject;
    Handle<UIFormatableText> _remainingTextObject;
    Handle<SceneObject> _iconParent;
    Handle<SceneObject> _listItemParent;
    Handle<UIToggleable> _footerButtonParent;
    Handle<Button> _tapToContinueButton;
    std::vector<Sprite> _testSprites;

    RewardsPopupData _data;
    RoutineHandle _coroutine;
    bool _isContinueButtonClicked = false;
    Sequence _showSequence;
    Tween _fade;
};

} // namespace ys
