/*
 * Plays the face-off before a battle as one routine. It takes the opponent already in OpponentData
 * or draws one, adds rolled shields, brings both players' bars in, then swaps the world for the
 * battle and moves the game to Fighting. Builder must come first in the chain, because it hides
 * the parts that the toggles then show. The routine does not wait for the toggles' tweens, so its
 * own fixed waits have to be long enough for them.
 */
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
    // Fades in while shrinking from three times the size, then shakes for a quarter of the
    // duration: 0.75 s gives 0.9375 s in all. Without a canvas group it returns an empty sequence
    // and leaves the object as it was.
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
    // Scaled by the frame time, so the drift is the same at any frame rate: a speed of 0.1 moves
    // the picture by 0.05 in half a second.
    _pattern->uvRect.x += _patternSpeed.x * Time::delta();
    _pattern->uvRect.y += _patternSpeed.y * Time::delta();
}

UISearchOpponentPanel& UISearchOpponentPanel::Builder() {
    // Completing the tween here puts the background in its covering place at once, so that the
    // later uncovering starts from there.
    ToggleVsBackground(false, 0).complete();
    const std::initializer_list<UIToggleable*> parts{&*_searchOpponentParent, &*_vsText, &*metaPlayerStats,
                                                     &*opponentStats};
    for (UIToggleable* part : parts) part->object().setActive(false);
    return *this;
}

static void fill(UIMetaPlayerStats& bar, int avatarId, std::string_view playerName, int leagueId) {
    bar.SetAvatar(avatarId);
    bar.setPlayerName(playerName);
    bar.SetLeague(leagueId);
}

UISearchOpponentPanel& UISearchOpponentPanel::SetPlayerBar(int avatarId, std::string_view playerName, int leagueId) {
    fill(*metaPlayerStats, avatarId, playerName, leagueId);
    return *this;
}

UISearchOpponentPanel& UISearchOpponentPanel::SetOpponentBar(int avatarId, std::string_view playerName, int leagueId) {
    fill(*opponentStats, avatarId, playerName, leagueId);
    return *this;
}

static Sequence toggle(UIToggleable& part, bool show, float duration) {
    return show ? part.Show(duration) : part.Hide(duration, 0);
}

Sequence UISearchOpponentPanel::ToggleVsText(bool toggle, float duration) {
    // The parameter hides the free function of the same name, hence the namespace in this call and
    // the three below.
    return ys::toggle(*_vsText, toggle, duration);
}

Sequence UISearchOpponentPanel::ToggleSearchOpponentParent(bool toggle, float duration) {
    return ys::toggle(*_searchOpponentParent, toggle, duration);
}

Sequence UISearchOpponentPanel::TogglePlayerBar(bool toggle, float duration) {
    return ys::toggle(*metaPlayerStats, toggle, duration);
}

Sequence UISearchOpponentPanel::ToggleOpponentBar(bool toggle, float duration) {
    return ys::toggle(*opponentStats, toggle, duration);
}

// Moves only the upper anchor, from wherever it stands now: 1.3 reaches past the top of the
// parent, 0.6 leaves the upper 40% free.
Tween UISearchOpponentPanel::ToggleVsBackground(bool toggle, float duration) {
    return tweenValue(this, _vsBackground->anchorMax(), Vec2(1, toggle ? 0.6f : 1.3f), duration,
                      [this](Vec2 anchor) { _vsBackground->setAnchorMax(anchor); })
        .ease(Ease::InCubic);
}

Routine UISearchOpponentPanel::search() {
    // Read before the next line fills OpponentData, since afterwards a drawn opponent looks the
    // same as a preset one.
    const bool isPreset = OpponentData.has_value();
    if (!isPreset) OpponentData = CasualManager::instance()->GetRandomBattlePlayerData();
    // The roll is added to the shields that the opponent already has, for a preset one too.
    OpponentData->shieldCount += rollOpponentShields(_dataSo->level);

    // Points into OpponentData, so it must not be used after the exchange below empties that.
    const LeagueUserItem& opponent = OpponentData->userItem;
    Builder()
        .SetPlayerBar(_metaSo->avatarId, "You", _inventorySo->leagueID)
        .SetOpponentBar(opponent.avatarId, opponent.username, opponent.leagueId)
        .TogglePlayerBar(true, 0.75f);
    // A preset opponent skips both the search picture and its random wait.
    if (!isPreset) {
        ToggleSearchOpponentParent(true, 0.75f);
        co_await seconds(_randomWait.random());
    }

    ToggleSearchOpponentParent(false, 0.25f);
    ToggleVsBackground(true, 0.75f);
    ToggleVsText(true, 0.75f);
    ToggleOpponentBar(true, 0.75f);
    AudioPlayer::PlaySFX(AudioFX::OpponentFound);
    HapticManager::Feedback(HapticFeedbackType::FeedbackError);
    // The longest show above, the VS text, can take 0.9375 s, which leaves about a second to look
    // at the finished picture.
    co_await seconds(2);

    const auto battle = BattleWorldController::instance();
    WorldManager::instance()->object().setActive(false);
    battle->object().setActive(true);
    // The exchange hands the opponent over and empties the field, so the next show searches again
    // unless someone sets a new one.
    Routine setUp = battle->Initialize(std::exchange(OpponentData, std::nullopt));
    co_await std::move(setUp);
    // Comes only after the setup has finished, because this panel belongs to the SearchingOpponent
    // state and has to cover the setup until then.
    MetaGameManager::instance()->setState(MetaGameState::Fighting);
}

} // namespace ys
