#pragma once

#include "engine/scene/template.h"
#include "framework/singletons/singleton.h"

namespace ys {

/// One step that brings the per-record files up to a version. Its class is named after that version, as V120 is.
class BaseMigration : public Component {
public:
    /// Gives the new JSON text of the record whose type is `fileName`.
    virtual std::string migration(const std::string& json, const std::string& fileName) = 0;
    /// None when the name of its class is no version.
    std::optional<int> version() const;
};

/// Runs the steps that are newer than a save, oldest first. They are the components of a template.
class DBMigrationManager : public BaseSingleton<DBMigrationManager> {
public:
    /// The first three digits, filled up with zeros: 1 gives 100, and 1234567 gives 123.
    static int bringThreeDigitsVersion(int version);

    void fields(Fields& f) override;
    void initialize(int currentDBVersion);
    std::string migrate(std::string json, const std::string& fileName) const;
    void release();

private:
    Template<> _migrationTemplate;
    Handle<SceneObject> _migrationObject;
    std::vector<Handle<BaseMigration>> _versionMigrationList;
};

} // namespace ys
