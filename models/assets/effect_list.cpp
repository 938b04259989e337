/*
 * Places a copy of a configured effect at a given object and files it under the shared page
 * object. AddEffect merely forwards to AddEditEffect, so a change there affects both.
 */
#include "models/assets/effect_list.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"

namespace ZOR::Mobile::GameModels {

engine::GameObject* EffectList::AddEffect(engine::GameObject* sphere) {
    return AddEditEffect(sphere);
}

engine::GameObject* EffectList::AddEditEffect(engine::GameObject* sphere) {
    if (!sphere)
        return nullptr;
    const engine::ObjectTemplate* effect = engine::Resources::LoadTemplate(effectObj);
    engine::GameObject* page = engine::GameObject::FindWithTag("EffectListPage");
    if (!effect || !page) {
        engine::Log::Warning("EffectList: no effect template '{}' or no EffectListPage.",
                             effectObj);
        return nullptr;
    }
    // The copy starts unrotated and, unlike those of DefaultCharset, gets no timed removal, so it
    // stays until something else destroys it.
    engine::GameObject* copy = engine::Object::Instantiate(*effect, sphere->transform().position(),
                                                           engine::Quaternion::identity());
    copy->transform().SetParent(&page->transform(), true);
    return copy;
}

}  // namespace ZOR::Mobile::GameModels
