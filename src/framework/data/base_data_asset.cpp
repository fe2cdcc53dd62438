#include "framework/data/base_data_asset.h"

#include "engine/content/fields.h"
#include "platform/log.h"

#include <algorithm>

namespace ys {

REGISTER(BaseDataSO);

std::string BaseDataAsset::saveName() const {
    return typeName(typeid(*this));
}

void BaseDataAsset::readSave(const Reader& reader) {
    Fields saved;
    savedFields(saved);
    saved.read(reader);
}

void BaseDataAsset::writeSave(Writer writer) {
    Fields saved;
    savedFields(saved);
    saved.write(writer);
}

void BaseDataSO::fields(Fields& f) {
    f("level", level)("version", version)("firstLaunchTime", firstLaunchTime)("initialPlayTime", initialPlayTime);
    f("disableAds", disableAds)("disableHaptic", disableHaptic)("sound", sound);
}

/// A damaged save may hold a level below zero, and the counter would stay there for good. A record that cannot be read
/// at all must not keep the level as it came either.
void BaseDataSO::readSave(const Reader& reader) {
    try {
        BaseDataAsset::readSave(reader);
    } catch (...) {
        level = std::max(level, 0);
        throw;
    }
    level = std::max(level, 0);
}

void BaseDataSO::reset() {
    level = version = 0;
    firstLaunchTime = initialPlayTime = 0;
    disableAds = disableHaptic = false;
    sound = true;
    Log::info("[BaseDataSO::reset]");
}

} // namespace ys
