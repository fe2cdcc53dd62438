#pragma once

#include "engine/content/data_asset.h"
#include "engine/content/json.h"

namespace ys {

/// Rewrites the JSON of an older save before the records are filled. The file has no version, so a migration runs on
/// every load and recognises old contents by their shape. If it throws, its changes are undone.
class BaseDatabaseMigration : public DataAsset {
public:
    virtual void Migrate(Json& root) = 0;

protected:
    /// The member name of a record class in the save file.
    template <class Record>
    static std::string GetKey() {
        return Record().saveName();
    }
};

} // namespace ys
