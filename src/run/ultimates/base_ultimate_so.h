#pragma once

#include "framework/data/base_data_asset.h"

namespace ys {

// Placeholder: has only its id.
class BaseUltimateSO : public BaseDataAsset {
public:
    std::string id;
};

} // namespace ys
