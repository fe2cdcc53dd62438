#pragma once

#include "framework/save/base_database_migration.h"

namespace ys {

class BaseInventoryItem;

/// Turns the four retired members of the inventory (no ads, the double gun and skip-it tickets) into its items.
class InventoryMigrationV1 : public BaseDatabaseMigration {
public:
    void fields(Fields& f) override;
    void Migrate(Json& root) override;

private:
    /// Throws when the list has no item of that kind.
    template <class Kind>
    const BaseInventoryItem& GetItemSo() const;

    std::vector<Handle<BaseInventoryItem>> _itemList;
};

} // namespace ys
