/*
 * Hands the choice of the shared ExperienceTable instance to engine::KeepFirstInstance when the
 * component wakes.
 */
#include "models/assets/experience_table.h"

#include "engine/core/singleton.h"

namespace ZOR::Mobile::GameModels {

engine::Ref<ExperienceTable> ExperienceTable::instance;

void ExperienceTable::Awake() {
    engine::KeepFirstInstance(instance, *this);
}

}  // namespace ZOR::Mobile::GameModels
