#pragma once

#include "engine/canvas/sprite.h"
#include "framework/data/base_data_asset.h"
#include "progress/definitions/lazy_template.h"

namespace ys {

struct GloveStatsDataItem {
    int index = 0; // the glove level
    int fireRate = 0;
    int firePower = 0;
    int fireRange = 0;

    void fields(Fields& f);
};

/// The document "glove_stats_json".
struct GloveStatsDataHandler {
    std::vector<GloveStatsDataItem> statItems;

    void fields(Fields& f);
    /// Throws ContentError.
    static GloveStatsDataHandler convertFromJson(std::string_view text);
    /// Logs the first rows of the built-in table, as a pattern for a remote one.
    static void sampleData();
};

/// The pair of hands of one glove level, and what it adds to a run.
class GloveSO : public BaseDataAsset {
public:
    void fields(Fields& f) override;
    void reset() override;

    // From the stats table; 1 for a level without a row.
    int getFireRate() { return stat(&GloveStatsDataItem::fireRate, fireRate); }
    float getFirePower() { return float(stat(&GloveStatsDataItem::firePower, firePower)); }
    int getFireRange() { return stat(&GloveStatsDataItem::fireRange, fireRange); }

    void getLeftAsync(const Object* owner, LazyTemplate<>::Callback callback) const {
        leftHandTemplateRef.request(owner, std::move(callback));
    }
    void getRightAsync(const Object* owner, LazyTemplate<>::Callback callback) const {
        rightHandTemplateRef.request(owner, std::move(callback));
    }

    template <class ImagePointer>
    void setSpriteToImage(const ImagePointer& image) const {
        if (image) image->setSprite(spriteRef);
    }
    template <class ImagePointer>
    void setMaskSpriteToImage(const ImagePointer& image) const {
        if (image) image->setSprite(maskSpriteRef);
    }

    int level = 0;
    LazyTemplate<> leftHandTemplateRef;
    LazyTemplate<> rightHandTemplateRef;
    Sprite spriteRef;
    Sprite maskSpriteRef;
    // The values looked up last.
    int fireRate = -1;
    int firePower = -1;
    int fireRange = -1;

private:
    int stat(int GloveStatsDataItem::*column, int& lastValue) const;
};

} // namespace ys
