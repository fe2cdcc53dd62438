#pragma once

#include "engine/canvas/sprite.h"
#include "engine/content/data_asset.h"
#include "framework/data/text_asset.h"
#include "progress/leaderboard/league_user_item.h"

namespace ys {

class MetaSO;

/// The scores from `min` up to, but not including, `max`.
struct EarningRange {
    float min = 0;
    float max = 0;

    void fields(Fields& f);
};

struct LeagueItem {
    std::string leagueName;
    int displayedUserCount = 0; // rows, with the player's
    EarningRange earningRange;

    void fields(Fields& f);
};

/// The leagues, lowest first: the document "leaderboard_list_json".
class LeaderboardRemotesSO : public DataAsset {
public:
    static constexpr int maxRows = 10'000;

    void fields(Fields& f) override;
    /// Takes the remote table; the built-in one when that is empty or unusable.
    void init();
    int getLeagueIDByScore(float earning) const;

    // Aids for editing the table.
    void readDataFromTextAssets();
    std::vector<std::string> writeJson() const;

    std::vector<LeagueItem> items;
    TextAsset initData;

private:
    void onLoaded() override;
    void apply(std::string_view text);
};

/// Makes up a league's other players: the same all day, others the next.
class LeaderboardUsersSO : public DataAsset {
public:
    void fields(Fields& f) override;

    std::vector<LeagueUserItem> getUserList(int count, int leaderboardID);
    Sprite GetFlagById(int id) const { return _flags.at(id); }

private:
    Handle<MetaSO> _metaSo;
    TextAsset _names; // separated by commas
    std::vector<Sprite> _flags;
    std::vector<std::string> names;
};

struct FlagItem {
    std::string language; // a two-letter code, such as "de"
    Sprite flag;

    void fields(Fields& f);
};

/// The player's own flag, by the device's language.
class FlagAtlasSO : public DataAsset {
public:
    void fields(Fields& f) override;
    Sprite getFlagSpriteBy(std::string_view language) const;

    Sprite defaultFlag;
    std::vector<FlagItem> flagItems;
};

/// The badges, by league id.
class LeagueSpriteAtlasSO : public DataAsset {
public:
    struct ItemData {
        Sprite activeSprite;
        Sprite deactiveSprite;

        void fields(Fields& f);
    };

    void fields(Fields& f) override;
    /// The remote table may have more leagues than there are badges. An empty atlas throws.
    const ItemData& nearest(int leagueId) const {
        return items.at(std::max(0, std::min(leagueId, int(items.size()) - 1)));
    }

    std::vector<ItemData> items;
};

} // namespace ys
