#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite.h"
#include "progress/settlement/meta_types.h"

namespace ys {

/// One reward of a battle's track.
struct MetaBattleReward {
    MetaRewardType Type = MetaRewardType::None;
    float Value = 0;
    Sprite Icon = {};
    bool IsCollected = false;
    Handle<RectTransform> SourceRectTransform = {}; // where its icons fly from
};

} // namespace ys
