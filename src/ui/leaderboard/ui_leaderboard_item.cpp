/*
 * Writes one leaderboard entry into a row of widgets, and fits a list of such rows to the length
 * of its table. A caller first resizes its rows against a hidden sample, then calls updateData on
 * the rows it uses. A separate helper takes the league's name and badge from the
 * LeaderboardManager.
 */
#include "ui/leaderboard/ui_leaderboard_item.h"

#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "framework/crash/crash_report_proxy.h"
#include "framework/util/app_utility.h"
#include "progress/leaderboard/leaderboard_manager.h"

namespace ys {

REGISTER(UILeaderboardItem);

void UILeaderboardItem::fields(Fields& f) {
    f("_rankText", _rankText)("_usernameText", _usernameText)("_scoreText", _scoreText)("_container", _container);
    f("_backgroundImage", _backgroundImage)("_rankImage", _rankImage)("_flagImage", _flagImage);
    f("_defaultBGSprite", _defaultBGSprite)("_meBGSprite", _meBGSprite)("_badgeSprites", _badgeSprites);
}

void UILeaderboardItem::updateData(const LeaderboardItem& item) {
    // Set in both cases, because a reused row may have shown the player before.
    _backgroundImage->setSprite(item.isMe ? _meBGSprite : _defaultBGSprite);
    updateRankOnly(item.rank);
    _usernameText->setText(item.username);
    updateMoney(toInt(item.score));
    _flagImage->setSprite(item.flag);
}

void UILeaderboardItem::updateRankOnly(int rank) {
    // With three badge sprites, rank 3 takes index 2 and rank 4 reads "4." instead. The rank must
    // be at least 1, since the index is rank - 1.
    const bool hasBadge = rank <= int(_badgeSprites.size());
    _rankImage->object().setActive(hasBadge);
    _rankText->object().setActive(!hasBadge);
    if (hasBadge)
        _rankImage->setSprite(_badgeSprites.at(rank - 1));
    else
        _rankText->setText(formatText("{0}.", rank));
}

void UILeaderboardItem::updateMoney(int earningScore) {
    _scoreText->setText(AppUtility::AbbreviateNumber(float(earningScore), false, true));
}

int resizeLeaderboardRows(std::vector<Handle<UILeaderboardItem>>& rows, Handle<UILeaderboardItem> sample, int count) {
    constexpr int mostRemoved = 100;
    // Going from 12 rows to 9 gives -3. Going from 250 to 20 gives -230, which is raised to -100,
    // so 150 rows remain; callers must not take rows.size() for count.
    const int change = std::max(count - int(rows.size()), -mostRemoved);
    sample->object().setActive(false);
    for (int i = 0; i < change; ++i)
        rows.emplace_back(instantiate(sample, sample->object().parent()))->object().setActive(true);
    if (change >= 0) return change;

    // The objects are destroyed while the list still holds their handles. As change is negative,
    // begin() - change lies after the removed rows: -3 erases the first three.
    for (int i = 0; i < -change; ++i) rows[i]->object().destroyImmediately();
    rows.erase(rows.begin(), rows.begin() - change);
    if (-change >= mostRemoved - 1)
        CrashReportProxy::LogException(
            "[NavLeaderboardContent::OnContentShow] Leaderboard item remote iter is problem..");
    return change;
}

void showCurrentLeague(Text& name, Image& badge, const LeagueSpriteAtlasSO& atlas) {
    const auto leaderboard = LeaderboardManager::instance();
    name.setText(leaderboard->CurrentLeagueName());
    badge.setSprite(atlas.nearest(leaderboard->leagueID()).activeSprite);
}

} // namespace ys
