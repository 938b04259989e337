/*
 * Finds a monster or NPC definition by its two numbers with a linear scan of the database list.
 * The member lookup passes its own database to the static Find.
 */
#include "models/assets/crow_scrpt_table.h"

#include "engine/core/singleton.h"

namespace ZOR::Mobile::GameModels {

engine::Ref<CrowScrptTable> CrowScrptTable::instance;

void CrowScrptTable::Awake() {
    engine::KeepFirstInstance(instance, *this);
}

const MobNpcObject* CrowScrptTable::GetMobNpcObject(std::int32_t midId, std::int32_t subId) const {
    return Find(database.get(), midId, subId);
}

const MobNpcObject* CrowScrptTable::Find(const MobNpcDatabaseObject* database, std::int32_t midId,
                                         std::int32_t subId) {
    if (!database)
        return nullptr;
    // With duplicate numbers the earliest entry wins. The returned pointer does not own the
    // definition.
    for (const auto& definition : database->GetMobNpcObjectList()) {
        // An empty place of the editor's list is passed over.
        if (definition && definition->data.mainId == midId && definition->data.subId == subId)
            return definition.get();
    }
    return nullptr;
}

}  // namespace ZOR::Mobile::GameModels
