/*
 * Drives two panels about the leagues: a scrolling list of them and a promotion show. Both build
 * on a base that drifts the pattern, fades out and holds one sequence, which each new showing or
 * hiding replaces. For the list, Initialize() must come before Show() or ShowRoutine(), since the
 * current row is looked up by league id. The show routines switch the container on and end with
 * their sequence; Hide() switches it off after its fade.
 */
#include "ui/leaderboard/league_effects.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/core/time.h"
#include "engine/text/text.h"
#include "engine/tween/canvas_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/util/app_utility.h"
#include "progress/leaderboard/leaderboard_manager.h"

namespace ys {

REGISTER(LeagueStatsEffects);
REGISTER(LeagueStatsItem);
REGISTER(LevelUpEffects);

void LeagueStatsItem::fields(Fields& f) {
    BaseStateBehaviour::fields(f);
    f("_leagueNameTextObjects", _leagueNameTextObjects)("_scoreTextObjects", _scoreTextObjects);
    f("_activeLeagueImage", _activeLeagueImage)("_deactiveLeagueImage", _deactiveLeagueImage);
}

void LeagueStatsItem::setLeagueName(std::string_view name) {
    for (const auto& label : _leagueNameTextObjects) label->setText(name);
}

void LeagueStatsItem::setScoreText(std::string_view text) {
    for (const auto& label : _scoreTextObjects) label->setText(text);
}

Sprite LeagueStatsItem::ActiveLeagueSprite() const {
    return _activeLeagueImage->sprite();
}

void LeagueStatsItem::setActiveLeagueSprite(Sprite sprite) {
    _activeLeagueImage->setSprite(sprite);
}

Sprite LeagueStatsItem::DeactiveLeagueSprite() const {
    return _deactiveLeagueImage->sprite();
}

void LeagueStatsItem::setDeactiveLeagueSprite(Sprite sprite) {
    _deactiveLeagueImage->setSprite(sprite);
}

void LeagueStatsItem::setFocusLeagueImage(bool on) {
    // Initialize() starts every badge towards 1.2, and Show() may send one to 1.7 within that
    // second. Without the kill, both tweens would write the same scale.
    _tween.kill();
    _tween = tweenScale(_activeLeagueImage->object(), on ? 1.7f : 1.2f, 1).ease(Ease::OutBack);
}

void LeaguePanel::fields(Fields& f) {
    f("_spriteAtlas", _spriteAtlas)("_container", _container)("_canvasGroup", _canvasGroup);
    f("_pattern", _pattern)("_patternSpeed", _patternSpeed)("_fadeDuration", _fadeDuration);
}

void LeaguePanel::onUpdate() {
    if (!_pattern) return;
    Rect& shown = _pattern->uvRect;
    // The remainder keeps the offset between -1 and 1, so it cannot grow until small steps are
    // lost to rounding. From 0.98, a step of 0.05 leads to 0.03; with a negative speed the offset
    // stays negative.
    shown.x = std::fmod(shown.x + _patternSpeed.x * Time::delta(), 1.f);
    shown.y = std::fmod(shown.y + _patternSpeed.y * Time::delta(), 1.f);
}

Sequence LeaguePanel::restartSequence() {
    _sequence.kill();
    // The returned value and the member stand for the same animation: callers append to the one,
    // and the show routines wait on the other.
    return _sequence = sequence(this);
}

void LeaguePanel::Hide() {
    // The container stays on until the fade ends. A showing that starts before then has to replace
    // this sequence, or its end would switch the panel off.
    restartSequence().append(tweenFade(*_canvasGroup, 0, _fadeDuration).from(1.f)).onComplete([this] {
        _container->setActive(false);
    });
}

void LeagueStatsEffects::fields(Fields& f) {
    LeaguePanel::fields(f);
    f("_leagueStatsItemTemplate", _leagueStatsItemTemplate)("_scrollContent", _scrollContent);
    f("_selectionLayout", _selectionLayout)("_selectionDuration", _selectionDuration);
}

void LeagueStatsEffects::Initialize() {
    // The rows are built on the first call only, but focus and state are set again on each call,
    // since the player's league may have changed.
    if (_items.empty()) createRows();
    const int current = LeaderboardManager::instance()->leagueID();
    for (int id = 0; id < int(_items.size()); ++id) {
        _items[id]->setFocusLeagueImage(false);
        // With the player in league 2, rows 0 to 2 are Active and the rest Deactive.
        _items[id]->setState(id > current ? DefaultButtonState::Deactive : DefaultButtonState::Active);
    }
}

void LeagueStatsEffects::createRows() {
    const auto leaderboard = LeaderboardManager::instance();
    // Rows are added in order of id, so a row's index is its league's id; GetCurrentStatsItem()
    // and Initialize() rely on this.
    for (int id = 0; id < leaderboard->MaxLeagues(); ++id) {
        const auto row = _items.emplace_back(instantiate(_leagueStatsItemTemplate, &_scrollContent->object()));
        row->setLeagueName(leaderboard->GetLeagueDataById(id).leagueName);
        row->setActiveLeagueSprite(GetClampedItemData(id).activeSprite);
        row->setDeactiveLeagueSprite(GetClampedItemData(id).deactiveSprite);
        row->setScoreText(AppUtility::AbbreviateNumber(float(leaderboard->getScoreRequirementByLeagueId(id))));
    }
}

Handle<LeagueStatsItem> LeagueStatsEffects::GetCurrentStatsItem() const {
    // at() throws std::out_of_range if the rows have not been built or the id lies beyond them.
    return _items.at(LeaderboardManager::instance()->leagueID());
}

void LeagueStatsEffects::ScrollToCurrentRank(RectTransform& scrollRect, const RectTransform& targetRect) {
    // Moves the content so that the row's upper edge sits 160 below the top, taking the row's
    // position as its middle. A row at -1000 with a height of 200 gives 1000 - 100 - 160 = 740.
    const float y = std::abs(targetRect.anchoredPosition().y) - targetRect.size().y / 2 - 160;
    scrollRect.setAnchoredPosition({scrollRect.anchoredPosition().x, y});
}

void LeagueStatsEffects::Show() {
    // New rows get their places from the layout, and both the scroll and the highlight below read
    // them.
    Layout::rebuildNow(_scrollContent->object());
    const auto row = GetCurrentStatsItem();
    row->setFocusLeagueImage(true);
    ScrollToCurrentRank(*_scrollContent, RectTransform::of(row->object()));

    // A local position, so the highlight has to share the row's parent space. It rises from 256
    // below the row while it fades in.
    const Vec3 place = row->object().localPosition();
    restartSequence()
        .append(tweenLocalMove(_selectionLayout->object(), place, _selectionDuration)
                    .from(place - Vec3(0, 256, 0))
                    .ease(Ease::OutBack))
        .join(tweenFade(*_selectionLayout, 1, _selectionDuration).from(0.f));
}

Routine LeagueStatsEffects::ShowRoutine() {
    _container->setActive(true);
    // Transparent while the container goes through its first frame, so the list is not seen before
    // Show() has scrolled it.
    _canvasGroup->alpha = 0;
    co_await endOfFrame();
    Show();
    // Has to come after Show(), which starts a new sequence and would drop a fade joined earlier.
    // Joined, it runs alongside the highlight.
    _sequence.join(tweenFade(*_canvasGroup, 1, _fadeDuration).from(0.f));
    co_await _sequence;
}

void LevelUpEffects::fields(Fields& f) {
    LeaguePanel::fields(f);
    f("_textTransform", _textTransform)("_badgeTransform", _badgeTransform)("_highlight", _highlight);
    f("_oldImage", _oldImage)("_newImage", _newImage)("_maskRectY", _maskRectY);
    f("_highlightPositions", _highlightPositions)("_highlightScaleCurve", _highlightScaleCurve);
    f("_scaleDuration", _scaleDuration)("_maskDuration", _maskDuration);
}

void LevelUpEffects::setMaskY(float y) {
    // The two fills always add up to 1: at 0.3, the old badge fills 0.3 and the new one 0.7, so
    // they meet at one edge.
    _oldImage->setFillAmount(y);
    _newImage->setFillAmount(1 - y);
}

void LevelUpEffects::setHighlightY(float y) {
    const Vec3 position = _highlight->localPosition();
    _highlight->setLocalPosition({position.x, y, position.z});
}

void LevelUpEffects::ResetObjects() {
    // These are the values from which the tweens in ShowRoutine() start, so the wipe begins with
    // no jump.
    setMaskY(_maskRectY.maxValue);
    setHighlightY(_highlightPositions.minValue);
}

Routine LevelUpEffects::ShowRoutine() {
    const int league = LeaderboardManager::instance()->leagueID();
    _container->setActive(true);
    // By now leagueID() must already be the new league, as the old badge is taken from the id
    // below it.
    _oldImage->setSprite(GetClampedSprite(league - 1));
    _newImage->setSprite(GetClampedSprite(league));
    AudioPlayer::PlaySFX(AudioFX::LeagueUp);
    ResetObjects();

    const auto grow = [](SceneObject& object, float seconds) { return tweenScale(object, 1, seconds).from(Vec3(0)); };
    // The badge, the light and the wipe run alongside the fade, and the appended text waits for
    // them. With the default durations, the light starts to grow after 0.15 * 0.5 = 0.075 seconds,
    // and the text takes 0.25. The wipe and the light's travel share _maskDuration, so they start
    // and end together.
    restartSequence()
        .append(tweenFade(*_canvasGroup, 1, _fadeDuration).from(0.f))
        .join(grow(*_badgeTransform, _scaleDuration).ease(Ease::OutBack))
        .join(grow(*_highlight, _maskDuration).ease(_highlightScaleCurve).delay(0.15f * _scaleDuration))
        .join(
            tweenValue(this, _maskRectY.maxValue, _maskRectY.minValue, _maskDuration, [this](float y) { setMaskY(y); }))
        .join(tweenValue(this, _highlightPositions.minValue, _highlightPositions.maxValue, _maskDuration,
                         [this](float y) { setHighlightY(y); }))
        .append(grow(*_textTransform, 0.5f * _scaleDuration).ease(Ease::OutBack));
    co_await _sequence;
}

} // namespace ys
