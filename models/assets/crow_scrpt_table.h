#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "models/assets/mob_npc_database_object.h"

namespace ZOR::Mobile::GameModels {

// Persistent lookup of monster and NPC definitions.
class CrowScrptTable : public engine::Component {
public:
    static engine::Ref<CrowScrptTable> instance;

    std::shared_ptr<MobNpcDatabaseObject> database;

    void Awake() override;

    // The first definition whose identifier halves equal the two numbers, or none.
    const MobNpcObject* GetMobNpcObject(std::int32_t midId, std::int32_t subId) const;

    // The same search over any database; none for no database.
    static const MobNpcObject* Find(const MobNpcDatabaseObject* database, std::int32_t midId,
                                    std::int32_t subId);
};

}  // namespace ZOR::Mobile::GameModels
