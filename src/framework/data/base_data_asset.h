#pragma once

#include "engine/content/data_asset.h"

#include <cstdint>

namespace ys {

class Reader;
class Writer;

/// A data asset that carries tuning or saved progress. Its authored values must equal those of reset(), because a
/// damaged or older save leaves them as they are. `Fields::of(asset).get<T>(name)` reaches a field by name.
class BaseDataAsset : public DataAsset {
public:
    /// Its position in the save list.
    virtual int getSaveDataOrderId() const { return -1; }
    virtual void load() {}
    virtual void save() {}
    /// Restores a new player's values. The caller saves.
    virtual void reset() {}
    virtual void updateWithRemoteConfig() {}

    /// Its member name in the save file; the name of its class unless overridden.
    virtual std::string saveName() const;
    /// The fields that go into the save file; all of them unless overridden.
    virtual void savedFields(Fields& f) { fields(f); }
    /// Overwrites the saved fields that occur in the object, and leaves the others.
    virtual void readSave(const Reader& reader);
    virtual void writeSave(Writer writer);
};

/// The base progress record: the level counter, the player's switches and the time of the first launch.
class BaseDataSO : public BaseDataAsset {
public:
    void fields(Fields& f) override;
    void readSave(const Reader& reader) override;
    void reset() override;

    int level = 0;
    int version = 0;
    std::int64_t firstLaunchTime = 0; // date ticks
    std::int64_t initialPlayTime = 0;
    bool disableAds = false;
    bool disableHaptic = false;
    bool sound = true;
};

} // namespace ys
