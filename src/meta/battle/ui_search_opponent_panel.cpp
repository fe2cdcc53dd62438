#include "meta/battle/ui_search_opponent_panel.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/tween/canvas_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/haptics/haptic_manager.h"
#include "meta/battle/battle_rules.h"
#include "meta/battle/battle_world_controller.h"
#include "meta/flow/meta_game_manager.h"
#include "meta/players/player_widgets.h"
#include "meta/world/world_manager.h"
#include "progress/eras/casual_manager.h"
#include "progress/records/inventory_so.h"
#include "progress/settlement/meta_so.h"
#include "run/levels/data_so.h"

namespace ys {

/// The "VS" between the two players, which slams down onto the screen.
class UIVsText : public UIToggleable {
public:
    Sequence Show(float duration) override {
        if (!_canvasGroup) return {};
        object().setActive(true);
        _sequence.completeAndKill();
        return _sequence = sequence(this)
                               .append(tweenFade(*_canvasGroup, 1, duration).from(0.f))
                               .join(tweenScale(object(), 1, duration).from(Vec3(3)))
                               .append(punchRotation(object(), Axis::forward * 15.f, duration / 4));
    }
};

REGISTER(UIVsText);
REGISTER(UISearchOpponentPanel);

void UISearchOpponentPanel::fields(Fields& f) {
    UIPanel::fields(f);
    f("_dataSo", _dataSo)("_metaSo", _metaSo)("_inventorySo", _inventorySo)("_vsBackground", _vsBackground);
    f("_pattern", _pattern)("_searchOpponentParent", _searchOpponentParent)("_vsText", _vsText);
    f("metaPlayerStats", metaPlayerStats)("opponentStats", opponentStats)("_randomWait", _randomWait);
    f("_patternSpeed", _patternSpeed);
}

void UISearchOpponentPanel::OnShow() {
    startOnce(search());
}

void UISearchOpponentPanel::onUpdate() {
    if (!_pattern) return;
    _pattern->uvRect.x += _patternSpeed.x * Time::delta();
    _pattern->uvRect.y += _patternSpeed.y * Time::delta();
}

void UISearchOpponentPanel::Builder() {
    ToggleVsBackground(false, 0).complete();
    _searchOpponentParent->object().setActive(false);
    _vsText->object().setActive(false);
    metaPlayerStats->object().setActive(false);
    opponentStats->object().setActive(false);
}

Tween UISearchOpponentPanel::ToggleVsBackground(bool toggle, float duration) {
    return tweenValue(this, _vsBackground->anchorMax(), Vec2(1, toggle ? 0.6f : 1.3f), duration,
                      [this](Vec2 anchor) { _vsBackground->setAnchorMax(anchor); })
        .ease(Ease::InCubic);
}

Routine UISearchOpponentPanel::search() {
    const bool isPreset = OpponentData.has_value();
    if (!isPreset) OpponentData = CasualManager::instance()->GetRandomBattlePlayerData();
    OpponentData->shieldCount += rollOpponentShields(_dataSo->level);

    Builder();
    metaPlayerStats->setPlayer({"You", _metaSo->avatarId, 0, _inventorySo->leagueID});
    opponentStats->setPlayer(OpponentData->userItem);
    metaPlayerStats->Show(0.75f);
    if (!isPreset) {
        _searchOpponentParent->Show(0.75f);
        co_await seconds(_randomWait.random());
    }

    _searchOpponentParent->Hide(0.25f);
    ToggleVsBackground(true, 0.75f);
    _vsText->Show(0.75f);
    opponentStats->Show(0.75f);
    AudioPlayer::PlaySFX(AudioFX::OpponentFound);
    HapticManager::Feedback(HapticFeedbackType::FeedbackError);
    co_await seconds(2);

    const auto battle = BattleWorldController::instance();
    WorldManager::instance()->object().setActive(false);
    battle->object().setActive(true);
    Routine setUp = battle->Initialize(std::exchange(OpponentData, std::nullopt));
    co_await std::move(setUp);
    MetaGameManager::instance()->setState(MetaGameState::Fighting);
}

} // namespace ys
