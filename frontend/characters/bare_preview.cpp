#include "frontend/characters/bare_preview.h"

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace frontend {

engine::ObjectTemplate BarePreview(const char* name, const char* root, int styles) {
    return engine::ObjectTemplate(name, [root, styles](engine::GameObject& o) {
        o.AddComponent<engine::Animator>();
        if (styles == 0)
            return;
        auto shader = std::make_shared<engine::Shader>("Standard");
        auto* model = engine::GameObject::Create(root, &o.transform());
        for (const char* group : {"Hairs", "Faces", "Preparatory"}) {
            auto* children = engine::GameObject::Create(group, &model->transform());
            const int count = std::string(group) == "Preparatory" ? 3 : styles;
            for (int i = 0; i < count; ++i) {
                auto* part = engine::GameObject::Create(std::string(group) + std::to_string(i),
                                                        &children->transform());
                auto* renderer = part->AddComponent<engine::MeshRenderer>();
                renderer->SetSharedMaterial(std::make_shared<engine::Material>(shader));
                part->SetActive(i == 0);
            }
        }
    });
}

}  // namespace frontend
