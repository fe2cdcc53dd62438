#pragma once

#include "engine/canvas/sprite.h"
#include "engine/scene/component.h"

namespace ys {

class Image;
class LeagueSpriteAtlasSO;
class Text;
struct LeaderboardItem;

/// One row of a league's table.
class UILeaderboardItem : public Component {
public:
    void fields(Fields& f) override;

    void updateData(const LeaderboardItem& item);
    /// Ranks count from 1; the first few wear a badge.
    void updateRankOnly(int rank);
    void updateMoney(int earningScore);
    void showItemUI(bool status) { _container->setActive(status); }

private:
    Handle<Text> _rankText;
    Handle<Text> _usernameText;
    Handle<Text> _scoreText;
    Handle<SceneObject> _container;
    Handle<Image> _backgroundImage;
    Handle<Image> _rankImage;
    Handle<Image> _flagImage;
    Sprite _defaultBGSprite;
    Sprite _meBGSprite;
    std::vector<Sprite> _badgeSprites;
};

/// Brings `rows` to `count`: copies of `sample` are appended beside it, and up to 100 surplus rows go from the front.
/// The sample ends up hidden. Gives the change in their number.
int resizeLeaderboardRows(std::vector<Handle<UILeaderboardItem>>& rows, Handle<UILeaderboardItem> sample, int count);

/// Shows the name and the badge of the player's league.
void showCurrentLeague(Text& name, Image& badge, const LeagueSpriteAtlasSO& atlas);

} // namespace ys
