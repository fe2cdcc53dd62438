#pragma once

#include "progress/leaderboard/leaderboard_manager.h"

namespace ys {

class Image;
class LineLayout;
class RectTransform;
class ScrollView;
class Text;
class UILeaderboardItem;

/// The climb after a run: the player's row lifts off the table as it stood before the run, flies past the others and
/// drops into its new rank.
class ActiveLeaderboardController : public Component {
public:
    static constexpr float rowHeight = 180;

    void fields(Fields& f) override;
    /// At a level's load. A second later it notes the table.
    void initialize();
    /// The callback learns whether the run brought a promotion.
    void show(std::function<void(bool)> onComplete);

private:
    void onUpdate() override;
    void noteTable();
    void updateListItem();
    void showRowsOfClimb();

    // The steps of the climb, in their order.
    void doLeaderboardFlow();
    void liftRow();
    void flyRow();
    void moveGap();
    void dropRow();

    void placeGapAt(int rank);
    float landingY() const;
    float scrollPositionOf(const RectTransform& row) const;

    Handle<ScrollView> _scrollRect;
    Handle<LineLayout> _verticalLayout;
    Handle<RectTransform> _viewPort;
    Handle<UILeaderboardItem> _uiLeaderboardItemSample; // the list's first child
    Handle<RectTransform> _targetLeaderboardItem;       // the gap that opens at the new rank
    Handle<UILeaderboardItem> _movingLeaderboardItem;
    Handle<RectTransform> _targetPoint; // anchored at the viewport's centre, as the flying row is
    Handle<Image> _leagueImage;
    Handle<Text> _leagueNameText;
    Handle<LeagueSpriteAtlasSO> _spriteAtlas;

    std::vector<LeaderboardItem> _table;
    int _initRank = 0; // both count from 0
    int _targetRank = 0;
    Handle<RectTransform> _me;
    Handle<RectTransform> _scrollViewFocusItem;
    std::vector<Handle<UILeaderboardItem>> _listItems;
    std::vector<Handle<UILeaderboardItem>> _displayedListItem;
    std::function<void(bool)> _onComplete;
    Handle<SceneObject> _firstListItem; // while the list scrolls
    float _initFirstItemPos = 0;
    int _lastSavedFlowIndex = -1;
};

} // namespace ys
