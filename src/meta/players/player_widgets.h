#pragma once

#include "ui/widgets/ui_toggleable.h"

namespace ys {

class Image;
class LeagueSpriteAtlasSO;
class MetaSO;
class Text;
struct LeagueUserItem;

/// A player's picture.
class UIPlayerAvatar : public Component {
public:
    void fields(Fields& f) override;
    void SetAvatar(int id);

private:
    void onStart() override;

    Handle<MetaSO> _metaSo;
    Handle<Image> _image;
    bool _autoSetPlayerAvatar = false;
};

/// A league's badge.
class UILeagueImage : public Component {
public:
    void fields(Fields& f) override;
    /// The remote table may have more leagues than there are badges: those wear the nearest.
    void SetLeague(int id);

private:
    Handle<LeagueSpriteAtlasSO> _leagueSpriteAtlasSo;
    Handle<Image> _image;
};

/// A bar with a player's picture, name and league.
class UIMetaPlayerStats : public UIToggleable {
public:
    void fields(Fields& f) override;

    void SetAvatar(int id) { _playerImage->SetAvatar(id); }
    void SetLeague(int id) { _leagueImage->SetLeague(id); }
    const std::string& PlayerName() const;
    void setPlayerName(std::string_view name);
    void setPlayer(const LeagueUserItem& user);

private:
    Handle<UIPlayerAvatar> _playerImage;
    Handle<Text> _playerName;
    Handle<UILeagueImage> _leagueImage;
};

} // namespace ys
