#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "models/assets/experience_table_object.h"

namespace ZOR::Mobile::GameModels {

// Persistent holder of the experience-table asset, beside the constants holder.
class ExperienceTable : public engine::Component {
public:
    static engine::Ref<ExperienceTable> instance;

    std::shared_ptr<ExperienceTableObject> database;

    void Awake() override;
};

}  // namespace ZOR::Mobile::GameModels
