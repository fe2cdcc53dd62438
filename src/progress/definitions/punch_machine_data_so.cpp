/*
 * Finds the look and the thrown object of a punch machine by its kind of reward. Both public
 * getters go through rowOf, so a kind that content leaves out fails with the same ContentError.
 */
#include "progress/definitions/punch_machine_data_so.h"

#include "engine/content/fields.h"
#include "progress/records/rows.h"

namespace ys {

REGISTER(PunchMachineDataSO);

void PunchMachineRewardItem::fields(Fields& f) {
    f("type", type)("buttonColor", buttonColor)("rewardIcon", rewardIcon)("rewardObject", rewardObject);
}

void PunchMachineDataSO::fields(Fields& f) {
    f("bulletItems", bulletItems);
}

// The reference points into bulletItems and holds until that vector changes, so the getters hand
// out values instead.
const PunchMachineRewardItem& PunchMachineDataSO::rowOf(PunchMachineRewardType type) const {
    if (const auto* row = findBy(bulletItems, &PunchMachineRewardItem::type, type)) return *row;
    throw ContentError("[PunchMachineDataSO] there is no row for " + enumName(type));
}

std::pair<Color, Sprite> PunchMachineDataSO::getAttributes(PunchMachineRewardType shooterBullet) const {
    const auto& row = rowOf(shooterBullet);
    return {row.buttonColor, row.rewardIcon};
}

Template<PunchMachineRewardObject> PunchMachineDataSO::getBullet(PunchMachineRewardType shooterBullet) const {
    return rowOf(shooterBullet).rewardObject;
}

} // namespace ys
