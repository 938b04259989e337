#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "models/definitions/item_database_object.h"
#include "models/definitions/item_object.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// The item definition lookup every panel, handler and rule uses; one persistent copy.
class ItemScptTable : public engine::Component {
public:
    static engine::Ref<ItemScptTable> instance;

    std::shared_ptr<ItemDatabaseObject> database;

    // The first copy stays and survives map loads; a later one destroys its object.
    void Awake() override;

    // The first definition in database order whose identifier is (midId, subId); none when
    // nothing matches, for the empty identifier (65535, 65535) and without a database. The
    // definition lives as long as the database.
    const ItemObject* GetItemObject(std::int32_t midId, std::int32_t subId) const;
    // The same lookup in a database held elsewhere (the play server keeps its own).
    static const ItemObject* Find(ItemDatabaseObject* database, std::int32_t midId,
                                  std::int32_t subId);
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
