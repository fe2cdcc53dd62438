#pragma once

#include "framework/singletons/singleton.h"

namespace ys {

class BaseDataAsset;
class DBMigrationManager;

/// The older save layer, which keeps one plain file for each record and migrates them by version number. The game's
/// store is Database, which imports these files; the two must not share a scene.
class BaseDatabase : public SingletonDontDestroy<BaseDatabase> {
public:
    static void saveGame();

    void fields(Fields& f) override;
    virtual void Save();
    virtual void saveLocalGame();
    void loadGame();
    void reset();

    /// Whether each record stands at the index that it reports.
    bool isSaveDataOrderCorrect() const;
    void checkDatabaseOrder() const;

protected:
    void onAwake() override;
    virtual int getDBVersion() const = 0;
    virtual void setDBVersion(int version) = 0;
    /// The version that wrote the files; at most 0 when there are none.
    virtual int getPreviousVersionNumber() const = 0;

    std::vector<Handle<BaseDataAsset>> _saveData;

private:
    bool versionCheck() const;
    void migrateDB();
    void migrateFile(std::size_t index) const;

    Handle<DBMigrationManager> _migrationManager;
};

} // namespace ys
