/*
 * Fills the widgets that present a player: a picture looked up by avatar id, a badge looked up by
 * league id, and a bar that joins both with a name. The bar keeps no copy of the player, so
 * PlayerName reads the name back from the text on screen.
 */
#include "meta/players/player_widgets.h"

#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/text/text.h"
#include "progress/leaderboard/leaderboard_assets.h"
#include "progress/settlement/meta_so.h"
#include "progress/settlement/player_packs.h"

namespace ys {

REGISTER(UIPlayerAvatar);
REGISTER(UILeagueImage);
REGISTER(UIMetaPlayerStats);

void UIPlayerAvatar::fields(Fields& f) {
    f("_metaSo", _metaSo)("_image", _image)("_autoSetPlayerAvatar", _autoSetPlayerAvatar);
}

void UIPlayerAvatar::onStart() {
    // With the flag set, the saved avatar replaces an id that was given before start.
    if (_autoSetPlayerAvatar) SetAvatar(_metaSo->avatarId);
}

void UIPlayerAvatar::SetAvatar(int id) {
    _image->setSprite(_metaSo->avatarPackSo->GetAvatar(id));
}

void UILeagueImage::fields(Fields& f) {
    f("_leagueSpriteAtlasSo", _leagueSpriteAtlasSo)("_image", _image);
}

void UILeagueImage::SetLeague(int id) {
    const auto& badges = _leagueSpriteAtlasSo->items;
    // With five badges, league 7 wears badge 4 and league -1 wears badge 0. The list must not be
    // empty, or at throws.
    _image->setSprite(badges.at(clamp(id, 0, int(badges.size()) - 1)).activeSprite);
}

void UIMetaPlayerStats::fields(Fields& f) {
    UIToggleable::fields(f);
    f("_playerImage", _playerImage)("_playerName", _playerName)("_leagueImage", _leagueImage);
}

const std::string& UIMetaPlayerStats::PlayerName() const {
    return _playerName->text();
}

void UIMetaPlayerStats::setPlayerName(std::string_view name) {
    _playerName->setText(name);
}

void UIMetaPlayerStats::setPlayer(const LeagueUserItem& user) {
    SetAvatar(user.avatarId);
    setPlayerName(user.username);
    SetLeague(user.leagueId);
}

} // namespace ys
