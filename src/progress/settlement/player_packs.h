#pragma once

#include "engine/canvas/sprite.h"
#include "engine/content/data_asset.h"
#include "progress/settlement/meta_types.h"

#include <memory>

namespace ys {

class Material;

/// The players' pictures. An avatar id is an index into them; an empty pack throws.
class AvatarPackSO : public DataAsset {
public:
    void fields(Fields& f) override;

    /// An id outside the pack gives the nearest.
    Sprite GetAvatar(int id) const;
    Sprite GetRandomAvatar(int* id = nullptr) const;

private:
    std::vector<Sprite> _sprites;
};

/// The faces that players send one another.
class EmojiPackSO : public DataAsset {
public:
    struct EmojiData {
        EmojiType type = EmojiType::None;
        std::shared_ptr<Material> material; // in the world
        Sprite sprite;

        void fields(Fields& f);
    };

    void fields(Fields& f) override;
    /// Null for a type without a row.
    const EmojiData* GetData(EmojiType type) const;

private:
    std::vector<EmojiData> _emojiDatas;
};

} // namespace ys
