/*
 * Names the fields of a battle's reward track: each point's target progress and its weighted
 * rewards.
 */
#include "progress/settlement/meta_types.h"

#include "engine/content/fields.h"

namespace ys {

void MetaBattleRewardListItem::fields(Fields& f) {
    f("rewardType", rewardType)("probability", probability)("value", value);
}

void MetaBattleRewardList::fields(Fields& f) {
    f("targetProgress", targetProgress)("items", items);
}

} // namespace ys
