#pragma once

#include "engine/tween/tween.h"
#include "popups/base/base_popup.h"
#include "progress/time/count_down.h"

namespace ys {

class BattlePassScoreProgress;
class Button;
class ScrollView;
class Text;
class UIBattlePassListItem;
struct BattlePassData;
struct BattlePassSaveData;

/// The pass: the current level's score, and every level's rewards. It plays what was gained since the player last
/// looked. Before the pass starts it shows a notice; at any other time it closes at once.
class BattlePassPopup : public BasePopup, public ICountDownListener {
public:
    /// None in a scene without the popup.
    static Handle<BattlePassPopup> RequestPopup(Action onCompleted = {}, Action onSkipped = {});

    void fields(Fields& f) override;
    void initialize() override;
    using BasePopup::show;
    void show(Action onComplete, Action onSkipped) override;
    void hide(BasePopupCloseReason reason) override;

    void showTooltipMessage(const std::string& text, const SceneObject& pivot) const;
    void onCountdownTick(const std::string& date) override;
    void onCountdownEnd() override { onCountdownTick("Completed!"); }

private:
    void onAwake() override;
    void onClickExit() { hide(BasePopupCloseReason::PLAYER_CLOSE); }
    void onGameStateChanged(GameState state);

    void updateData();
    void showNotice(const BattlePassData& pass);
    void showRunning(const BattlePassData& pass, BattlePassSaveData& record);
    void updateScoreProgress(BattlePassSaveData& record);
    void fillRows(const BattlePassData& pass, const BattlePassSaveData& record);
    Routine unlockRows(int first, int end);
    void focusOn(int row);

    /// The game level in which the score last counted up.
    static inline int lastOpenedLevel = -1;

    Handle<SceneObject> _noticeContainer, _runningContainer;
    Handle<Button> _closeButton;
    Handle<Text> _titleNoticeText, _timeNoticeText, _descriptionNoticeText;
    Handle<BattlePassScoreProgress> _scoreProgress;
    Handle<ScrollView> _scrollRect;
    Handle<SceneObject> _itemParent;
    Handle<UIBattlePassListItem> _listItem, _listFooterItem;
    Handle<Text> _titleText, _timeText, _descriptionText;

    std::vector<Handle<UIBattlePassListItem>> _createdListItems;
    std::optional<CountDown> _countDown;
    RoutineHandle _unlockRoutine;
    Tween _focusTween;
};

} // namespace ys
