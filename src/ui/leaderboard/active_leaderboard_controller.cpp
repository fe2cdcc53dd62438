/*
 * Plays the player's move from the old rank to the new one after a run. initialize() clears the
 * last showing and notes the table a second later; show() builds the rows from that note, puts a
 * gap of no height at the new rank and starts the steps, which follow one another by delays and
 * tween ends. A separate row does the flying, while the player's own row stays in the list,
 * unseen, and gives its height to the gap.
 */
#include "ui/leaderboard/active_leaderboard_controller.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/line_layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/content/fields.h"
#include "engine/text/text.h"
#include "engine/tween/canvas_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "platform/log.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/stats/instant_data.h"
#include "ui/leaderboard/ui_leaderboard_item.h"

namespace ys {

REGISTER(ActiveLeaderboardController);

namespace {

constexpr int rowsAround = 5;       // kept beyond each end of the climb
constexpr int firstCentredRank = 4; // the list cannot scroll a better one to its middle

void logStep(std::string_view step) {
    Log::info("[ActiveLeaderboardController::doLeaderboardFlow()] {}", step);
}

} // namespace

void ActiveLeaderboardController::fields(Fields& f) {
    f("_scrollRect", _scrollRect)("_verticalLayout", _verticalLayout)("_viewPort", _viewPort);
    f("_uiLeaderboardItemSample", _uiLeaderboardItemSample)("_targetLeaderboardItem", _targetLeaderboardItem);
    f("_movingLeaderboardItem", _movingLeaderboardItem)("_targetPoint", _targetPoint);
    f("_leagueImage", _leagueImage)("_leagueNameText", _leagueNameText)("_spriteAtlas", _spriteAtlas);
}

void ActiveLeaderboardController::initialize() {
    _movingLeaderboardItem->object().setActive(false);
    // The last climb left the player's row with no height and no opacity, so both are restored.
    // Before the first showing there is no such row.
    if (_me) {
        _me->setSize(1, rowHeight);
        _me->object().getOrAddComponent<CanvasGroup>()->alpha = 1;
    }
    _targetLeaderboardItem->setSize(1, 0);
    for (const auto& row : _displayedListItem) row->showItemUI(false);
    // showRowsOfClimb() only appends, so this list has to be emptied here; the empty table below
    // lets noteTable() take a new one.
    _displayedListItem.clear();
    _table.clear();
    delayedCall(this, 1, [this] { noteTable(); });
}

// The rows wait for the showing: most runs end without one, and hundreds of them would stall the level's start.
void ActiveLeaderboardController::noteTable() {
    // The first note holds until the next initialize(). If show() comes before the delayed call,
    // that call finds the table filled and changes nothing.
    if (!_table.empty()) return;
    _table = LeaderboardManager::instance()->LeaderboardItems();
    showCurrentLeague(*_leagueNameText, *_leagueImage, *_spriteAtlas);
}

void ActiveLeaderboardController::updateListItem() {
    noteTable();
    resizeLeaderboardRows(_listItems, _uiLeaderboardItemSample, int(_table.size()));
    for (int i = 0; i < int(_table.size()); ++i) {
        _listItems[i]->updateData(_table[i]);
        if (!_table[i].isMe) continue;
        _initRank = i;
        _movingLeaderboardItem->updateData(_table[i]);
        _me = RectTransform::of(_listItems[i]->object());
        // The scroll starts centred on the row above the player's, or on the player's own if it is
        // the first.
        _scrollViewFocusItem = RectTransform::of(_listItems[std::max(i - 1, 0)]->object());
    }
}

void ActiveLeaderboardController::show(std::function<void(bool)> onComplete) {
    _onComplete = std::move(onComplete);
    updateListItem();
    // The rank serves as an index, so it is clamped: 120 in a table of 100 rows becomes 99. The
    // table must hold at least one row.
    _targetRank = clamp(InstantData::lastLeaderboardRank(), 0, int(_table.size()) - 1);
    placeGapAt(_targetRank);
    showRowsOfClimb();
    // Must follow updateListItem(), which fills the flying row with the noted data.
    _movingLeaderboardItem->updateMoney(InventoryManager::leaderboardScore());
    _scrollRect->setVerticalNormalizedPosition(scrollPositionOf(*_scrollViewFocusItem));
    _scrollViewFocusItem->object().setName("Focus");
    delayedCall(this, 0.5f, [this] { doLeaderboardFlow(); });
}

void ActiveLeaderboardController::placeGapAt(int rank) {
    SceneObject& gap = _targetLeaderboardItem->object();
    // At the end of the list, the gap no longer shifts the index of any row. If row r is sibling
    // r, a climb from 3 to 1 puts the gap at 1, ahead of row 1; a fall from 1 to 3 puts it at 4,
    // which becomes place 3 once row 1 has closed.
    gap.setAsLastSibling();
    // After a fall, the player's old row closes above the gap.
    gap.setSiblingIndex(_listItems[rank]->object().siblingIndex() + (rank > _initRank ? 1 : 0));
}

void ActiveLeaderboardController::showRowsOfClimb() {
    // A climb from 20 to 12 shows rows 7 to 25. Ends outside the table need no clamp, as the loop
    // visits existing rows only.
    const int first = std::min(_targetRank, _initRank) - rowsAround;
    const int last = std::max(_targetRank, _initRank) + rowsAround;
    for (int i = 0; i < int(_listItems.size()); ++i) {
        const bool inClimb = first <= i && i <= last;
        _listItems[i]->object().setActive(inClimb);
        if (inClimb) _displayedListItem.emplace_back(_listItems[i])->showItemUI(true);
    }
    Log::info("[ActiveLeaderboardController] ShowCount: {}", _displayedListItem.size());
}

float ActiveLeaderboardController::scrollPositionOf(const RectTransform& row) const {
    // Rows may just have been moved or switched on or off, so the layout is brought up to date
    // before a position is read.
    Layout::rebuildNow(_verticalLayout->object());
    return _scrollRect->positionCentring(row).y;
}

float ActiveLeaderboardController::landingY() const {
    // The scroll centres the gap while it has no height. On a climb it then opens downwards, so
    // its middle ends half a row lower, at -90.
    if (_targetRank >= firstCentredRank) return -rowHeight / 2;
    // This meets the top rows in a viewport of 960 x 1174.
    const float shape = _viewPort->size().x / _viewPort->size().y / 1.019642f;
    // For rank 1 and a spacing of 10 in that viewport, shape is about 0.802, and the row lands at
    // 190 * 3 - 278 * 0.802, about 347 above the centre.
    return (rowHeight + _verticalLayout->spacing()) * float(firstCentredRank - _targetRank) - (90 + 188) * shape;
}

void ActiveLeaderboardController::doLeaderboardFlow() {
    logStep("start");
    delayedCall(this, 0.1f, [this] { liftRow(); });
}

void ActiveLeaderboardController::liftRow() {
    logStep("lift");
    SceneObject& flying = _movingLeaderboardItem->object();
    flying.setActive(true);
    RectTransform::of(flying).setSize(_me->size());
    flying.setPosition(_me->object().position());
    // Hidden by opacity and not switched off, so the row keeps its room in the list until
    // moveGap() closes it.
    _me->object().getOrAddComponent<CanvasGroup>()->alpha = 0;
    _targetPoint->setAnchoredPosition({_targetPoint->anchoredPosition().x, landingY()});
    tweenScale(flying, flying.localScale() * 1.1f, 0.2f).link(this).onComplete([this] { flyRow(); });
}

void ActiveLeaderboardController::flyRow() {
    logStep("fly");
    tweenAnchoredPosition(RectTransform::of(_movingLeaderboardItem->object()), _targetPoint->anchoredPosition(), 0.9f)
        .link(this)
        .onComplete([this] { dropRow(); });

    // Setting this handle turns on the sounds in onUpdate(), which measures the scroll from the
    // height noted next.
    _firstListItem = _listItems.front()->object();
    _initFirstItemPos = _firstListItem->position().y;
    const float end = scrollPositionOf(*_targetLeaderboardItem);
    tweenValue(this, _scrollRect->verticalNormalizedPosition(), end, 1,
               [this](float position) { _scrollRect->setVerticalNormalizedPosition(position); })
        .ease(Ease::OutQuad)
        .onComplete([this] { moveGap(); });

    // Ranks count from 0 and labels from 1: from 20 to 12, the label runs from 21 to 13.
    tweenValue(this, float(_initRank), float(_targetRank), 1, [this](float rank) {
        _movingLeaderboardItem->updateRankOnly(toInt(rank) + 1);
    }).ease(Ease::Linear);
    // Rows that are passed shift by one place. On a climb from 3 to 1, rows 1 and 2 change their
    // labels from 2 and 3 to 3 and 4; on a fall from 1 to 3, rows 2 and 3 change theirs from 3 and
    // 4 to 2 and 3. At most one of the loops has work.
    for (int i = _targetRank; i < _initRank; ++i) _listItems[i]->updateRankOnly(i + 2);
    for (int i = _initRank + 1; i <= _targetRank; ++i) _listItems[i]->updateRankOnly(i);
}

void ActiveLeaderboardController::moveGap() {
    logStep("move the gap");
    _firstListItem = nullptr;
    // The two heights add up to one row at every step, so the list keeps its length while the rows
    // in between slide.
    tweenValue(this, 0.f, rowHeight, 0.5f, [this](float height) {
        _me->setSize(1, rowHeight - height);
        _targetLeaderboardItem->setSize(1, height);
    });
}

void ActiveLeaderboardController::dropRow() {
    logStep("drop");
    // This ends about 1.2 seconds after take-off (0.9 + 0.1 + 0.2), while the gap opens from 1 to
    // 1.5 seconds, so the callback must not count on a list at rest.
    tweenScale(_movingLeaderboardItem->object(), 1, 0.2f).delay(0.1f).link(this).onComplete([this] {
        logStep("done");
        if (_onComplete) _onComplete(InventoryManager::hasLeagueUp());
    });
}

void ActiveLeaderboardController::onUpdate() {
    if (!_firstListItem) return;
    const int rowsPassed = toInt(std::abs(_firstListItem->position().y - _initFirstItemPos) / rowHeight);
    // std::exchange stores the new count and returns the old one, so the sound comes once for each
    // change and not in every frame. A shift of 400 is 2.2 row heights, a count of 2.
    if (std::exchange(_lastSavedFlowIndex, rowsPassed) != rowsPassed) AudioPlayer::PlaySFX(AudioFX::LeaderboardFlow);
}

} // namespace ys
