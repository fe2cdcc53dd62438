/*
 * Moves settlement toasts in and out of view and reports to analytics how each showing ended. The
 * concrete toasts listen for their own event and queue themselves with `ToastManager`, which runs
 * their builder, then `Show`, and `Hide` when the time is up. A tap only marks the toast as
 * clicked and asks the manager to end it; the exit itself still goes through `Hide`. The two
 * flags, shown and clicked, ensure that one showing is reported once, as accepted or declined.
 */
#include "ui/toasts/slide_toasts.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/haptics/haptic_manager.h"
#include "framework/remote/remote_service.h"
#include "meta/bridge/runner_meta_integrations.h"
#include "meta/players/player_widgets.h"
#include "progress/settlement/meta_so.h"
#include "progress/settlement/player_packs.h"
#include "run/levels/level_manager.h"
#include "services/analytics/analytics_manager.h"

namespace ys {

REGISTER(UIFullMagazineToast);
REGISTER(UIReceiveAttackToast);

namespace {

constexpr float slideSeconds = 0.33f;
constexpr Vec3 restOffset{0, 500, 0};

} // namespace

void UISlideToast::fields(Fields& f) {
    UIBaseToast::fields(f);
    f("_button", _button)("_background", _background);
}

void UISlideToast::onAwake() {
    // Read before `onEnable` moves the object away. A toast placed at y 100 rests at y 600 while
    // hidden.
    _showPositon = object().localPosition();
    _hidePositon = _showPositon + restOffset;
}

void UISlideToast::onEnable() {
    object().setLocalPosition(_hidePositon);
    setDuration(RemoteService::getFloat(RemoteKeys::meta_notification_time_float, Duration()));
    _button->onClick.add(this, [this] {
        if (!_isShowed || _isButtonClicked) return; // it is on its way out
        _isButtonClicked = true;
        report("accepted");
        reportClick();
    });
}

void UISlideToast::onDisable() {
    _button->onClick.removeAll(this);
    removeAllListeners();
}

void UISlideToast::Show(bool withAnimation) {
    UIBaseToast::Show(withAnimation);
    // The same object serves every showing, so the last tap must be forgotten here.
    _isButtonClicked = false;
    _isShowed = true;
    _background->setEnabled(true);
    _sequence = tweenLocalMove(object(), _showPositon, slideSeconds).ease(Ease::OutBack);
    // Completes the move at once, which puts the toast straight at its place.
    if (!withAnimation) finishAnimation();
}

void UISlideToast::Hide(bool withAnimation) {
    // Ends a running entrance first, so that two moves never pull at the same object.
    finishAnimation();
    // The background and container stay on until the move ends, so the exit can be seen.
    _sequence = tweenLocalMove(object(), _hidePositon, slideSeconds).ease(Ease::InBack).onComplete([this] {
        _background->setEnabled(false);
        _container->setActive(false);
    });
    if (!withAnimation) finishAnimation();
    // Hiding a toast that was never shown, as the manager does on start, reports nothing. After a
    // tap "accepted" has already gone out.
    if (_isShowed && !_isButtonClicked) report("declined");
    _isShowed = false;
}

void UISlideToast::report(const char* status) const {
    AnalyticsManager::emptyEventWithParams("meta_notification", {{"status", status}, {"message", _message}});
}

void UIFullMagazineToast::onEnable() {
    UISlideToast::onEnable();
    addListener(Events::ON_MAGAZINE_SLOT_FULLED_TOAST, [] {
        // The builder runs when the toast's turn comes, so the level noted is the one at that
        // moment, not the one at the event.
        ToastManager::instance()->Enqueue<UIFullMagazineToast>([](UIFullMagazineToast&) {
            RunnerMetaIntegrations::lastShownFullMagazineSlotToastLevel() = LevelManager::instance()->level();
            AudioPlayer::PlaySFX(AudioFX::AttackNotification);
            HapticManager::Feedback(HapticFeedbackType::FeedbackWarning);
        });
    });
}

void UIReceiveAttackToast::fields(Fields& f) {
    UISlideToast::fields(f);
    f("_metaSo", _metaSo)("_uiAvatar", _uiAvatar)("_nickNameText", _nickNameText)("_attackText", _attackText);
    f("_emojiImage", _emojiImage)("_canvasGroup", _canvasGroup)("_attackTexts", _attackTexts);
}

void UIReceiveAttackToast::onEnable() {
    UISlideToast::onEnable();
    addListener(Events::ON_SHOW_RECIEVE_ATTACKED_TOAST, &UIReceiveAttackToast::onAttack);
}

void UIReceiveAttackToast::onAttack(const ReceivedAttackRow& attack) {
    if (!attack) return;
    rebuildPanel();
    AudioPlayer::PlaySFX(AudioFX::AttackNotification);
    // The row is captured by copy, as the builder may run long after this call has returned.
    ToastManager::instance()->Enqueue<UIReceiveAttackToast>(
        [attack](UIReceiveAttackToast& toast) { toast.fill(*attack); });
}

void UIReceiveAttackToast::fill(const ReceivedAttackSaveData& attack) {
    HapticManager::Feedback(HapticFeedbackType::FeedbackWarning);
    if (const auto news = RunnerMetaIntegrations::instance()) news->HasReceivedAttack = false;
    _uiAvatar->SetAvatar(attack.avatarId);
    const auto* emoji = _metaSo->emojiPackSo->GetData(attack.emojiType);
    // Without data for the emoji the image is switched off, or it would still show the one from an
    // earlier attack.
    _emojiImage->setEnabled(emoji != nullptr);
    if (emoji) _emojiImage->setSprite(emoji->sprite);
    _nickNameText->setText(attack.playerName);
    if (!_attackTexts.empty()) _attackText->setText(_attackTexts[Random::range(0, int(_attackTexts.size()))]);
    // `fill` runs before `Show` activates the container; the delay puts this second layout pass
    // after that, with the new texts in place.
    delayedCall(this, 0.1f, [this] { rebuildPanel(); });
}

void UIReceiveAttackToast::rebuildPanel() {
    Layout::rebuildNow(_canvasGroup->object());
}

} // namespace ys
