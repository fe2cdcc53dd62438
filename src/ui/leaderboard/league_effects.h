#pragma once

#include "engine/core/curve.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "framework/util/ranged_float.h"
#include "progress/leaderboard/leaderboard_assets.h"
#include "ui/widgets/base_state_behaviour.h"

namespace ys {

class CanvasGroup;
class Image;
class RectTransform;
class Text;

/// One league in the list of leagues: Active once it is reached.
class LeagueStatsItem : public BaseStateBehaviour<DefaultButtonState> {
public:
    void fields(Fields& f) override;

    void setLeagueName(std::string_view name);
    void setScoreText(std::string_view text);
    Sprite ActiveLeagueSprite() const;
    void setActiveLeagueSprite(Sprite sprite);
    Sprite DeactiveLeagueSprite() const;
    void setDeactiveLeagueSprite(Sprite sprite);
    /// The badge in focus grows.
    void setFocusLeagueImage(bool on);

private:
    std::vector<Handle<Text>> _leagueNameTextObjects;
    std::vector<Handle<Text>> _scoreTextObjects;
    Handle<Image> _activeLeagueImage;
    Handle<Image> _deactiveLeagueImage;
    Tween _tween;
};

/// A panel about the leagues, which fades in and out over a drifting pattern.
class LeaguePanel : public Component {
public:
    void fields(Fields& f) override;
    void Hide();

protected:
    /// Drops the running animation for a new one.
    Sequence restartSequence();

    Handle<LeagueSpriteAtlasSO> _spriteAtlas;
    Handle<SceneObject> _container;
    Handle<CanvasGroup> _canvasGroup;
    float _fadeDuration = 0.3f; // seconds
    Sequence _sequence;

private:
    void onUpdate() override;

    Handle<Image> _pattern;
    Vec2 _patternSpeed; // pictures a second
};

/// The list of all leagues, with a highlight on the player's.
class LeagueStatsEffects : public LeaguePanel {
public:
    void fields(Fields& f) override;

    /// Builds the rows once, and marks the leagues that are reached.
    void Initialize();
    void Show();
    /// Fades the panel in as well.
    Routine ShowRoutine();
    static void ScrollToCurrentRank(RectTransform& scrollRect, const RectTransform& targetRect);
    Handle<LeagueStatsItem> GetCurrentStatsItem() const;
    const LeagueSpriteAtlasSO::ItemData& GetClampedItemData(int id) const { return _spriteAtlas->nearest(id); }

private:
    void createRows();

    Template<LeagueStatsItem> _leagueStatsItemTemplate;
    Handle<RectTransform> _scrollContent;
    Handle<CanvasGroup> _selectionLayout;
    float _selectionDuration = 0.6f; // seconds
    std::vector<Handle<LeagueStatsItem>> _items;
};

/// The promotion: a line of light wipes the old league's badge into the new one.
class LevelUpEffects : public LeaguePanel {
public:
    void fields(Fields& f) override;

    Routine ShowRoutine();
    void ResetObjects();
    Sprite GetClampedSprite(int id) const { return _spriteAtlas->nearest(id).activeSprite; }

private:
    void setMaskY(float y);
    void setHighlightY(float y);

    Handle<SceneObject> _textTransform;
    Handle<SceneObject> _badgeTransform;
    Handle<SceneObject> _highlight;
    Handle<Image> _oldImage;
    Handle<Image> _newImage;
    RangedFloat _maskRectY{0, 1}; // the share of the height that shows the old badge
    RangedFloat _highlightPositions;
    Curve _highlightScaleCurve;
    float _scaleDuration = 0.5f; // seconds
    float _maskDuration = 1;
};

} // namespace ys
