/*
 * Simulates attacks on the player's settlement and keeps their history. An attack by an opponent
 * first settles its outcome, with a shield tried before any loot is drawn; the loot is then taken
 * from the areas by the second ReceiveAttack(), and the result is recorded and announced. The
 * other methods select, count and trim those records.
 */
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/remote/remote_service.h"
#include "platform/device_clock.h"
#include "platform/log.h"
#include "progress/inventory/inventory_events.h"
#include "progress/settlement/meta_so.h"

namespace ys {

namespace {

constexpr int keptAttacksOfEachGroup = 10;

Vec2 lootRange() {
    const auto bounds = split(RemoteService::getString(RemoteKeys::meta_enemy_attack_text, "60,90"), ',');
    // Both parts must be numbers: "60" or "60,x" leads to the warning and the fixed range. Further
    // parts are ignored.
    if (bounds.size() >= 2)
        if (const auto low = parseFloat(bounds[0]), high = parseFloat(bounds[1]); low && high) return {*low, *high};
    Log::warning("[MetaSO::ReceiveAttack] meta_enemy_attack_text holds no two numbers; using 60,90.");
    return {60, 90};
}

int drawLoot(int settlementId) {
    const float factor = RemoteService::getFloat(RemoteKeys::meta_enemy_attack_float, 1.2f);
    const Vec2 range = lootRange();
    // A draw of 75 in the second settlement, index 1, with a factor of 1.2 gives 1.2 * (75 * 2) =
    // 180.
    return toInt(factor * (Random::range(range.x, range.y) * float(settlementId + 1)));
}

/// A moment just after the last play, and never after now.
std::int64_t attackTime(std::int64_t lastPlay) {
    const std::int64_t now = DeviceClock::now().ticks;
    // Covers a player who has not played yet and a clock that was set back. It also keeps the
    // divisor below at 1 or more.
    if (lastPlay <= 0 || lastPlay > now) return now;
    // With a last play at 100 and now at 150 the divisor is 51, so at most 50 is added and the
    // result stops at 150.
    return lastPlay + toInt64(Time::unscaledNow()) % (now - lastPlay + 1);
}

} // namespace

void MetaSO::ReceiveAttack(const MetaBattlePlayerData& playerData, MetaAttackType attackType) {
    if (settlementSaveDatas.empty()) return;
    // The limit is compared with the plain sum of currency: at the default 0.1 a total of 0 ends
    // the attack and a total of 1 lets it through.
    if (GetCurrentTotalCurrency() <= RemoteService::getFloat(RemoteKeys::meta_receive_attack_health_ratio_float, 0.1f))
        return;

    int loot = 0;
    // The type is rewritten before the record is made, so a blocked attack is stored as
    // BrokeShield with no loot.
    if (attackType == MetaAttackType::Success && currentShieldCount > 0) {
        --currentShieldCount;
        attackType = MetaAttackType::BrokeShield;
    } else if (attackType == MetaAttackType::Success) {
        loot = drawLoot(currentSettlementIndex());
        ReceiveAttack(loot);
    }

    const LeagueUserItem& attacker = playerData.userItem;
    const auto record = receivedAttackSaveDatas.add({
        .playerName = attacker.username,
        .avatarId = attacker.avatarId,
        .countryId = attacker.countryId,
        .leagueId = attacker.leagueId,
        .attackType = attackType,
        .emojiType = EmojiType(Random::range(int(EmojiType::Smiley01), int(EmojiType::Smiley12))),
        .lootValue = loot,
        .time = attackTime(lastPlayTimestamp),
        .isNew = true,
    });
    dispatchFromInventory(Events::ON_META_RECEIVED_ATTACK, record);
}

void MetaSO::ReceiveAttack(int metaCurrency) {
    // A copy of the list, but of shared pointers: erasing and shuffling leave the saved order
    // alone, while the changes below reach the saved areas.
    auto areas = currentAreas();
    std::erase_if(areas, [](const auto& area) { return area->state == BuildingAreaState::Locked; });
    Random::shuffle(areas);
    for (const auto& area : areas) {
        if (metaCurrency <= 0) break;
        // A loot of 100 against areas of 70 and 50 empties the first and leaves 20 in the second.
        // An area that holds 0 is still damaged when its turn comes.
        const int taken = std::min(metaCurrency, area->currency);
        area->state = BuildingAreaState::Damaged;
        area->currency -= taken;
        metaCurrency -= taken;
    }
}

std::vector<ReceivedAttackRow> MetaSO::GetUnseenReceivedAttacks() const {
    const std::int64_t now = DeviceClock::now().ticks;
    std::vector<ReceivedAttackRow> unseen = receivedAttackSaveDatas;
    // An attack dated after now, as when the clock was set back, is held back until the clock
    // reaches it.
    std::erase_if(unseen, [now](const auto& attack) { return attack->isSeen || attack->time > now; });
    // Relies on the order of MetaAttackType: Failed, BrokeShield, Success. Attacks of one type
    // stay in order of arrival.
    std::ranges::stable_sort(unseen, {}, &ReceivedAttackSaveData::attackType);
    return unseen;
}

int MetaSO::GetNewAttacksCount() const {
    return int(std::ranges::count_if(receivedAttackSaveDatas, &ReceivedAttackSaveData::isNew));
}

void MetaSO::RemoveOldReceivedAttacks() {
    // Reversed first, so that the stable sort puts the later arrival ahead when two times are
    // equal.
    std::vector<ReceivedAttackRow> latestFirst(receivedAttackSaveDatas.rbegin(), receivedAttackSaveDatas.rend());
    std::ranges::stable_sort(latestFirst, std::greater{}, &ReceivedAttackSaveData::time);
    int successes = 0, others = 0;
    for (const auto& attack : latestFirst) {
        int& kept = attack->attackType == MetaAttackType::Success ? successes : others;
        // The loop runs over the copy, so erasing from the saved list is no trouble. Of 13
        // successes the three oldest go; Failed and BrokeShield share the other count.
        if (++kept > keptAttacksOfEachGroup) std::erase(receivedAttackSaveDatas, attack);
    }
}

} // namespace ys
