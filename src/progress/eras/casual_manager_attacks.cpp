/*
 * Simulates attacks on the player's settlement, at level loads and for the time away. Both paths
 * end in rollAttack, which draws an attacker and an outcome and hands them to MetaSO. The first
 * path depends on the two level counters, the second on lastPlayTimestamp.
 */
#include "framework/remote/remote_service.h"
#include "framework/util/custom_random.h"
#include "platform/device_clock.h"
#include "progress/eras/casual_manager.h"
#include "progress/leaderboard/leaderboard_manager.h"
#include "progress/records/inventory_so.h"
#include "progress/settlement/meta_so.h"

namespace ys {

MetaBattlePlayerData CasualManager::GetRandomBattlePlayerData() const {
    const LeagueUserItem user = LeaderboardManager::instance()->GetRandomUser(_inventorySo->leagueID);
    const int last = std::max(int(_metaSo->settlementSaveDatas.size()) - 1, 0);
    const int own = _metaSo->currentSettlementIndex();
    const int spread = own == 0 ? 1 : 3;
    // Both bounds are clamped to the table. With ten settlements, own 5 gives 2 to 8, and own 0
    // gives 0 to 1.
    const int settlement = Random::range(clamp(own - spread, 0, last), clamp(own + spread, 0, last) + 1);
    return {.userItem = user, .battleType = BattleType::Normal, .settlementId = settlement};
}

float CasualManager::ReceiveAttackChance() const {
    const auto levels = float(std::max(_currentBattleLevel - _lastBattleLevel, 0));
    // Two levels give 0.02 and ten give 0.5; from fifteen on it exceeds 1, so an attack is
    // certain.
    return levels * levels * 0.5f / 100;
}

int CasualManager::GetOfflineReceiveAttackCount() const {
    if (_metaSo->lastPlayTimestamp == 0) return 0;
    const int hours = toInt((DeviceClock::now() - DateTime{_metaSo->lastPlayTimestamp}).totalHours());
    if (hours < 1) return 0;
    const double base = RemoteService::getFloat(RemoteKeys::meta_recieve_attack_offline_hour_float, 1.75f);
    const double limit = RemoteService::getFloat(RemoteKeys::meta_recieve_attack_max_count_integer, 10);
    // One hour gives a logarithm of 0, hence one attack. Ten hours at base 1.75 give about 4.1,
    // hence five.
    return toInt(std::min(limit, toInt(std::log(hours) / std::log(base)) + 1.0));
}

void CasualManager::rollAttack() {
    MetaBattlePlayerData attacker = GetRandomBattlePlayerData();
    const bool success = Random::value() < _battleSuccessRate;
    attacker.battleType = success ? BattleType::Revenge : BattleType::CounterAttack;
    _metaSo->ReceiveAttack(attacker, success ? MetaAttackType::Success : MetaAttackType::Failed);
}

void CasualManager::rollOfflineAttacks() {
    // The notification was drawn with the same seed, so it named the first of these attackers.
    const auto scope = CustomRandom::Init(int(_metaSo->lastPlayTimestamp));
    for (int left = GetOfflineReceiveAttackCount(); left > 0; --left) rollAttack();
    // Overwritten last, because the seed and the count both come from the old value.
    _metaSo->lastPlayTimestamp = DeviceClock::now().ticks;
}

void CasualManager::OnLevelLoaded() {
    if (_currentBattleLevel == _lastBattleLevel || Random::value() >= ReceiveAttackChance()) return;
    rollAttack();
    // Only an attack restarts the count, so the chance keeps growing until one comes.
    _lastBattleLevel = _currentBattleLevel;
}

} // namespace ys
