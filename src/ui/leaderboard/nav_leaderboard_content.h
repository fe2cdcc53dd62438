#pragma once

#include "engine/scene/component.h"
#include "ui/navigation/navigation_content.h"

namespace ys {

class Image;
class LeagueSpriteAtlasSO;
class LeagueStatsEffects;
class Text;
class UILeaderboardItem;
class UITabView;

/// The footer's leaderboard page: the table around the player on one tab, the list of leagues on the other.
class NavLeaderboardContent : public Component, public INavigationContent {
public:
    void fields(Fields& f) override;
    void OnContentShow() override;

private:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void fillTable();

    Handle<LeagueSpriteAtlasSO> _spriteAtlas;
    Handle<UITabView> _tabView;
    Handle<LeagueStatsEffects> _leagueStatsEffects;
    Handle<UILeaderboardItem> _uiLeaderboardItemSample;
    Handle<UILeaderboardItem> _uiMyLeaderboardItem; // stands in while the player's row is further down
    Handle<Image> _leagueImage;
    Handle<Text> _leagueNameText;
    std::vector<Handle<UILeaderboardItem>> _createdItems;
    Handle<UILeaderboardItem> _uiMyLeaderboardItemInList;
};

} // namespace ys
