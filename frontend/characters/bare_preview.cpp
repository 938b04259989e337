#include "frontend/characters/bare_preview.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"

namespace frontend {

engine::ObjectTemplate BarePreview(const char* name, const char* root, int styles) {
    return engine::ObjectTemplate(name, [root, styles](engine::GameObject& o) {
        o.AddComponent<engine::Animator>();
        if (styles == 0)
            return;
        auto* model = engine::GameObject::Create(root, &o.transform());
        for (const char* group : {"Hairs", "Faces", "Preparatory"}) {
            auto* children = engine::GameObject::Create(group, &model->transform());
            const int count = std::string(group) == "Preparatory" ? 3 : styles;
            for (int i = 0; i < count; ++i) {
                auto* part = engine::GameObject::Create(std::string(group) + std::to_string(i),
                                                        &children->transform());
                part->AddComponent<engine::MeshRenderer>();
                part->SetActive(i == 0);
            }
        }
    });
}

}  // namespace frontend
