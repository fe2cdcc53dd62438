/*
 * Spawns enlarged money above the road and lets it drop in front of the dropper, nearer to the
 * middle.
 */
#include "track/pickups/money_drops.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace ys {

Handle<BlockMoney> liftMoney(const Template<BlockMoney>& moneyTemplate, Vec3 groundPoint) {
    const auto money = instantiate(moneyTemplate, groundPoint + Axis::up * 3.f);
    money->object().setLocalScale(money->object().localScale() * 2.f);
    return money;
}

Vec3 towardsMiddle(Vec3 point) {
    return point.x > 0 ? -Axis::right : Axis::right;
}

void dropMoneyAhead(const Template<BlockMoney>& moneyTemplate, const SceneObject& dropper, float bagValue) {
    const Vec3 from = dropper.position();
    const auto money = liftMoney(moneyTemplate, from + Random::insideUnitSphere());
    // Plain money fails this cast and ignores bagValue, as it draws its own amount when collected.
    if (const auto bag = money.as<MoneyBag>()) bag->Value = bagValue;
    // The landing point counts from the dropper, not from the scattered spawn point: a dropper at
    // x = 3 lands its money at x = 1.
    delayedCall(money, 0.1f,
                [money, from] { money->fallDown(from + Axis::forward * 4.f + towardsMiddle(from) * 2.f); });
}

} // namespace ys
