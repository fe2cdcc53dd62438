#pragma once

#include "engine/scene/template.h"
#include "track/pickups/block_money.h"

namespace ys {

/// Makes money in the air, 3 above a point of the road and at twice its template's size, ready to fall.
Handle<BlockMoney> liftMoney(const Template<BlockMoney>& moneyTemplate, Vec3 groundPoint);
/// The direction across the road from this point to its middle.
Vec3 towardsMiddle(Vec3 point);
/// Lifts money above `dropper` and, a moment later, lets it fall ahead and inwards. A bag is worth `bagValue`.
void dropMoneyAhead(const Template<BlockMoney>& moneyTemplate, const SceneObject& dropper, float bagValue);

} // namespace ys
