/*
 * Presents a list of rewards one at a time. RequestPopup stores the list and calls show, which
 * starts the showRewards routine; that fades the container in, has ShowReward build each reward's
 * animation, and waits for a tap before it goes on. The tap handler and the routine talk through
 * _isContinueButtonClicked and _showSequence. Closing goes through hide, which fades out and calls
 * the base hide only when the fade completes.
 */
#include "popups/rewards/rewards_popup.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/text/text.h"
#include "engine/tween/canvas_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "popups/base/popup_manager.h"
#include "ui/widgets/custom_layout_rebuilder.h"
#include "ui/widgets/ui_formatable_text.h"
#include "ui/widgets/ui_toggleable.h"

namespace ys {
namespace {

// Seconds.
constexpr float fadeTime = 0.25f;
// The delay between the starts of two chest rows: the third row starts at 2 * 0.25 = 0.5 seconds.
constexpr float rowInterval = 0.25f;

Tween springIn(SceneObject& object) {
    return tweenScale(object, 1, 0.5f).from(Vec3(0)).ease(Ease::OutBack);
}

} // namespace

REGISTER(UIRewardsPopupListItem);
REGISTER(RewardsPopup);

void UIRewardsPopupListItem::fields(Fields& f) {
    f("_iconImage", _iconImage)("_valueTextObject", _valueTextObject);
}

void UIRewardsPopupListItem::present(const RewardsPopupItemData& item) {
    _iconImage->setSprite(item.Icon);
    _valueTextObject->setText(item.ValueText);
}

Handle<RewardsPopup> RewardsPopup::RequestPopup(RewardsPopupData data, const Action& onComplete) {
    const auto popup = PopupManager::GetPopup<RewardsPopup>(PopupType::Rewards);
    // Checked before anything is stored, so a refused request leaves a list that is on screen as
    // it was.
    if (!popup || data.RewardsList.empty()) return {};
    popup->_data = std::move(data);
    // The one callback serves as both completed and skipped, so the caller hears of the end either
    // way.
    popup->show(onComplete, onComplete);
    return popup;
}

void RewardsPopup::fields(Fields& f) {
    BasePopup::fields(f);
    f("_listItemPrefab", _listItemPrefab)("_containerCanvasGroup", _containerCanvasGroup);
    f("_rewardNameTitle", _rewardNameTitle)("_iconImage", _iconImage)("_valueTextObject", _valueTextObject);
    f("_remainingTextObject", _remainingTextObject)("_iconParent", _iconParent)("_listItemParent", _listItemParent);
    f("_footerButtonParent", _footerButtonParent)("_tapToContinueButton", _tapToContinueButton);
    f("_testSprites", _testSprites);
}

void RewardsPopup::onEnable() {
    BasePopup::onEnable();
    // Paired with the removal in onDisable; without it, enabling the popup again would make one
    // tap count twice.
    _tapToContinueButton->onClick.add(this, &RewardsPopup::OnTapToContinueButtonClicked);
}

void RewardsPopup::onDisable() {
    BasePopup::onDisable();
    _tapToContinueButton->onClick.removeAll(this);
}

void RewardsPopup::show(Action onComplete, Action onSkipped) {
    _coroutine.stop();
    // Also drops a fade-out still running from hide, whose completion would otherwise close the
    // new list.
    _fade.kill();
    BasePopup::show(std::move(onComplete), std::move(onSkipped));
    _coroutine = start(showRewards());
}

void RewardsPopup::hide(BasePopupCloseReason reason) {
    // Blocks taps while the popup fades. A second hide in that time kills the first fade along
    // with its completion, so the base hide runs once, with the later reason.
    _containerCanvasGroup->interactable = false;
    _fade.kill();
    _fade = tweenFade(*_containerCanvasGroup, 0, fadeTime).from(1.f).link(this).onComplete([this, reason] {
        _coroutine.stop();
        BasePopup::hide(reason);
    });
}

void RewardsPopup::OnTapToContinueButtonClicked() {
    // A tap during the animation speeds it up and does not move on: with 0.4 seconds left it ends
    // in 0.1. The next reward gets a new sequence at normal speed.
    if (_showSequence.isPlaying()) {
        _showSequence.timeScale(4);
        return;
    }
    _isContinueButtonClicked = true;
    _tapToContinueButton->setInteractable(false);
}

Routine RewardsPopup::showRewards() {
    _containerCanvasGroup->interactable = true;
    _tapToContinueButton->setInteractable(false);
    // Hides what an earlier list left behind before the fade makes it visible.
    Clear();
    _fade = tweenFade(*_containerCanvasGroup, 1, fadeTime).from(0.f);
    co_await _fade;

    const int count = int(_data.RewardsList.size());
    for (int index = 0; index < count; ++index) {
        // Reset before each reward, or the last tap would also dismiss this one.
        _isContinueButtonClicked = false;
        // The first reward can't be hurried, as the button wakes only after its animation; later
        // ones can.
        _tapToContinueButton->setInteractable(index > 0);
        _remainingTextObject->object().setActive(index < count - 1);
        // Counts the reward on show: three rewards read 3, then 2, and the last hides the text.
        _remainingTextObject->SetTextValues(count - index);
        co_await ShowReward(_data.RewardsList[index]);
        if (index == 0) {
            _tapToContinueButton->setInteractable(true);
            _footerButtonParent->object().setActive(true);
            _footerButtonParent->Show(fadeTime);
        }
        co_await until([this] { return _isContinueButtonClicked; });
    }
    hide(BasePopupCloseReason::PLAYER_CLOSE);
}

void RewardsPopup::Clear() {
    _iconParent->setActive(false);
    _valueTextObject->object().setActive(false);
    _remainingTextObject->object().setActive(false);
    _listItemParent->setActive(false);
    _footerButtonParent->object().setActive(false);
    _rewardNameTitle->SetTextValues("");
}

Sequence RewardsPopup::ShowReward(const RewardsPopupBaseItemData& reward) {
    // Jumps an unfinished animation to its end before the rows it scales are destroyed.
    _showSequence.completeAndKill();
    // Destroyed at once because the delays below count the children: two old rows left in place
    // would hold the first new one back by 0.5 seconds.
    for (const auto& row : _listItemParent->children()) row->destroyImmediately();
    AudioPlayer::PlaySFX(AudioFX::PickItem);

    _iconParent->setActive(true);
    _showSequence = sequence(this).append(springIn(*_iconParent));
    _rewardNameTitle->SetTextValues(std::visit([](const auto& entry) { return entry.Name; }, reward));
    _iconImage->setSprite(std::visit([](const auto& entry) { return entry.Icon; }, reward));

    // Null for a chest, so this pointer decides between the single value text and the list of
    // rows.
    const auto* item = std::get_if<RewardsPopupItemData>(&reward);
    _valueTextObject->object().setActive(item);
    _listItemParent->setActive(!item);
    if (item) {
        _valueTextObject->SetTextValues(item->ValueText);
        _showSequence.join(punchScale(_valueTextObject->object(), Vec3(0.25f), 0.25f));
    } else {
        for (const auto& content : std::get<RewardsPopupChestData>(reward).Items) {
            // Read before the new row is added, so the first starts at 0. A chest of four starts
            // its last row at 0.75 and ends at 1.25 seconds.
            const float delay = rowInterval * float(_listItemParent->childCount());
            const auto row = instantiate(_listItemPrefab, _listItemParent);
            row->present(content);
            _showSequence.insert(delay, springIn(row->object()));
        }
    }
    CustomLayoutRebuilder::ForceRebuildChildrenLayoutImmediate(&object());
    return _showSequence;
}

void RewardsPopup::TestShow() {
    std::size_t drawn = 0;
    // Goes round the test sprites, which must not be empty: with three of them the fourth icon is
    // the first again.
    const auto icon = [&] { return _testSprites.at(drawn++ % _testSprites.size()); };
    const auto item = [&](int value) { return RewardsPopupItemData{icon(), "Reward", formatText("x{0}", value)}; };
    RequestPopup(
        {{item(100), item(5), RewardsPopupChestData{icon(), "Big Chest", {item(250), item(3), item(20), item(1)}},
          item(40), RewardsPopupChestData{icon(), "Small Chest", {item(50), item(2)}}}});
}

} // namespace ys
