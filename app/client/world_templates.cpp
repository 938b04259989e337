/*
 * Registers two object templates under the UI part of the templates folder, each as a builder that
 * fills in the object it is given. A path that already yields a template is left alone, so one
 * that is available before the call wins over the plain version here.
 */
#include "app/client/world_templates.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/resources.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "world/registry/resources_manager.h"

namespace app {
namespace {

void RegisterIfMissing(const std::string& name, engine::ObjectTemplate::Builder build) {
    const std::string path = std::string(world::ResourcesManager::TemplatesFolder) + "/UI/" + name;
    if (!engine::Resources::LoadTemplate(path))
        engine::Resources::RegisterTemplate(path, engine::ObjectTemplate(name, std::move(build)));
}

}  // namespace

void RegisterWorldTemplates() {
    RegisterIfMissing("NameDisplay", [](engine::GameObject& plate) {
        plate.transform().SetLocalPosition({0, 2.3f, 0});
        plate.AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
        auto& name = engine::RectTransform::Create("Name", &engine::RectTransform::Of(plate));
        auto* label = name.gameObject().AddComponent<engine::Label>();
        label->alignment = engine::TextAlignment::Center;
        label->fontSize = 18;
        label->richText = false;  // names come from the server
    });
    // One material is made here and kept by the builder's capture, so the markers built from this
    // template share it, and a change of its colour shows on all of them.
    auto marker = std::make_shared<engine::Material>(std::make_shared<engine::Shader>("Standard"));
    marker->SetColor({1, 0.85f, 0.2f, 1});
    RegisterIfMissing("TargetThis_Indicator", [marker](engine::GameObject& o) {
        o.transform().SetLocalPosition({0, 2.0f, 0});
        o.transform().SetLocalScale({0.4f, 0.1f, 0.4f});
        o.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(marker);
        // Built switched off, so whoever wants the marker seen has to activate it.
        o.SetActive(false);
    });
}

}  // namespace app
