#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "models/definitions/skill_database_object.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// The skill definition lookup; one persistent copy.
class SkillScrptTable : public engine::Component {
public:
    static engine::Ref<SkillScrptTable> instance;

    std::shared_ptr<SkillDatabaseObject> database;

    // The first copy stays and survives map loads; a later one destroys its object.
    void Awake() override;

    // The first definition in list order whose identifier is (midId, subId); none when nothing
    // matches, for the empty identifier (65535, 65535) and without a database.
    const SkillObject* GetSkillObject(std::int32_t midId, std::int32_t subId) const;
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
