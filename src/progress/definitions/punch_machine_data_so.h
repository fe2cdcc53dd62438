#pragma once

#include "engine/canvas/sprite.h"
#include "engine/scene/template.h"
#include "framework/data/base_data_asset.h"

namespace ys {

class PunchMachineRewardObject;

enum class PunchMachineRewardType { Year, Money };

struct PunchMachineRewardItem {
    PunchMachineRewardType type = PunchMachineRewardType::Year;
    Color buttonColor;
    Sprite rewardIcon;
    Template<PunchMachineRewardObject> rewardObject;

    void fields(Fields& f);
    bool operator==(const PunchMachineRewardItem&) const = default;
};

/// How the shoot-to-earn machines look and what they throw out, by kind of reward. A kind without a row is an error.
class PunchMachineDataSO : public BaseDataAsset {
public:
    void fields(Fields& f) override;

    /// The button's colour and the reward's icon.
    std::pair<Color, Sprite> getAttributes(PunchMachineRewardType shooterBullet) const;
    Template<PunchMachineRewardObject> getBullet(PunchMachineRewardType shooterBullet) const;

    std::vector<PunchMachineRewardItem> bulletItems;

private:
    const PunchMachineRewardItem& rowOf(PunchMachineRewardType type) const;
};

} // namespace ys
