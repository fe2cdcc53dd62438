/*
 * Holds the random rolls and sums of a battle, most of them tuned by remote settings with built-in
 * defaults. A shot's damage is rolled first and its pay derived from it, while rewards are drawn
 * by weight and scaled by level at the draw. Collected rewards are then merged by plain kind, and
 * single totals are read from that summary. No state is kept between calls.
 */
#include "meta/battle/battle_rules.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "framework/remote/remote_service.h"
#include "platform/log.h"
#include "progress/settlement/meta_so.h"

namespace ys {

namespace {

std::optional<Vec2> parseRange(std::string_view text) {
    const auto parts = split(text, ',');
    // Parts after the second are ignored, so "7,11,5" gives 7 and 11. A missing or unreadable
    // number gives nothing, and damageRange then takes its fallback.
    if (parts.size() < 2) return {};
    const auto low = parseFloat(parts[0]), high = parseFloat(parts[1]);
    return low && high ? std::optional(Vec2(*low, *high)) : std::nullopt;
}

/// In percent of the settlement.
Vec2 damageRange(MetaMagazineBulletType type) {
    const bool isRocket = type == MetaMagazineBulletType::Rocket;
    const char* fallback = isRocket ? "23,26" : "7,11";
    const std::string text = RemoteService::getString(
        isRocket ? RemoteKeys::meta_rocket_damage_text : RemoteKeys::meta_bullet_damage_text, fallback);
    if (const auto range = parseRange(text)) return *range;
    Log::warning("[Battle] \"{}\" is no damage range; using \"{}\"", text, fallback);
    // Read without a check because both fallback texts are known to parse.
    return *parseRange(fallback);
}

MetaRewardType plainKind(MetaRewardType type) {
    using enum MetaRewardType;
    return type == Money2x ? Money : type == Skipit2x ? Skipit : type;
}

} // namespace

int rollShotDamage(MetaMagazineBulletType type, float requirement, int settlementLead) {
    // With the defaults, a requirement of 1000 and a lead of 2 give a factor of 1.4, so a normal
    // bullet's 70 to 110 becomes about 98 to 154. A lead far enough below zero makes the factor
    // negative, which the final max turns into 0.
    const float factor =
        RemoteService::getFloat(RemoteKeys::meta_bullet_damage_settlement_factor_float, 0.2f) * float(settlementLead) +
        1;
    const Vec2 range = damageRange(type) * requirement / 100.f;
    return std::max(ceilToInt(factor * Random::range(range.x, range.y)), 0);
}

int payForDamage(int damage) {
    // Rounded up, so at the default factor a damage of 101 earns 31 and even a damage of 1 earns
    // 1.
    return ceilToInt(RemoteService::getFloat(RemoteKeys::meta_battle_reward_factor_float, 0.3f) * float(damage));
}

int rollOpponentShields(int level) {
    if (level < RemoteService::getInt(RemoteKeys::meta_shield_after_attack_count_integer, 20)) return 0;
    float chance = RemoteService::getFloat(RemoteKeys::meta_shield_probability_float, 0.3f);
    const float decrease = RemoteService::getFloat(RemoteKeys::meta_shield_probability_decrease_float, 0.15f);
    int shields = 0;
    // The chance drops after each success and the first miss ends the loop. By default the first
    // shield has a chance of 0.3, the second 0.15 and the third practically none.
    for (; shields < MetaSO::maxShields && Random::value() <= chance; chance -= decrease) ++shields;
    return shields;
}

float CalculateRewardValue(MetaRewardType type, float value, int level) {
    // Levels 1 to 10 multiply by 1 and 11 to 20 by 2, so 50 money at level 25 becomes 150. Money2x
    // is scaled the same way, without being doubled here.
    return plainKind(type) == MetaRewardType::Money ? value * std::ceil(float(level) / 10) : value;
}

MetaBattleReward drawReward(const MetaBattleRewardList& row, int level, bool isShieldMaxed) {
    // A copy, so that dropping the shield leaves the row intact. The total is summed afterwards,
    // which spreads the shield's chance over the remaining items by weight.
    auto items = row.items;
    if (isShieldMaxed) std::erase_if(items, [](const auto& item) { return item.rewardType == MetaRewardType::Shield; });
    float total = 0;
    for (const auto& item : items) total += item.probability;

    const float drawn = total * Random::value();
    float sum = 0;
    for (const auto& item : items) {
        // With weights 1 and 3, a random value of 0.2 draws 0.8 and picks the first item, while
        // 0.5 draws 2 and picks the second.
        sum += item.probability;
        if (sum >= drawn) return {item.rewardType, CalculateRewardValue(item.rewardType, item.value, level)};
    }
    return {};
}

std::vector<MetaBattleReward> summariseLoot(const std::vector<MetaBattleReward>& rewards) {
    std::vector<MetaBattleReward> loot;
    // Taken by value because the kind is rewritten below. Collected Money of 100 and Money2x of
    // 200 end as one Money entry of 300.
    for (MetaBattleReward reward : rewards) {
        if (!reward.IsCollected) continue;
        reward.Type = plainKind(reward.Type);
        if (auto* entry = findBy(loot, &MetaBattleReward::Type, reward.Type))
            entry->Value += reward.Value;
        else
            loot.push_back(reward);
    }
    return loot;
}

float lootValue(const std::vector<MetaBattleReward>& loot, MetaRewardType type) {
    const auto* entry = findBy(loot, &MetaBattleReward::Type, type);
    return entry ? entry->Value : 0;
}

} // namespace ys
