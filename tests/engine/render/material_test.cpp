/*
 * Checks how materials take defaults from a shader, hold their own settings, and are shared or
 * copied by renderers. Tests build materials from two shaders in the fixture, one opaque and one
 * transparent, and tell sharing from copying by comparing pointers and the running copy count. The
 * last tests cover property blocks, which sit on the renderer, and the sky material, which is
 * global.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/testing/stepper.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MaterialPropertyBlock;
using engine::MaterialRenderMode;
using engine::MeshRenderer;
using engine::Shader;
using engine::testing::Stepper;

class MaterialTest : public ::testing::Test {
protected:
    Stepper stepper;
    // No queue is passed here, so materials made from this shader report 2000, while the glass
    // shader gives its own 3000.
    std::shared_ptr<Shader> opaque = std::make_shared<Shader>(
        "Standard", std::map<std::string, std::string, std::less<>>{{"RenderType", "Opaque"}});
    std::shared_ptr<Shader> glass = std::make_shared<Shader>(
        "Glass", std::map<std::string, std::string, std::less<>>{{"RenderType", "Transparent"}},
        3000);
};

TEST_F(MaterialTest, AMaterialMadeFromAShaderTakesItsNameTagsAndQueue) {
    Material m(opaque);
    EXPECT_EQ(m.name, "Standard");
    EXPECT_EQ(m.GetTag("RenderType", false), "Opaque");
    // The shader has no Queue tag, so the fallback given as the last argument comes back.
    EXPECT_EQ(m.GetTag("Queue", false, "Geometry"), "Geometry");
    EXPECT_EQ(m.renderQueue(), 2000);
    EXPECT_EQ(m.renderMode(), MaterialRenderMode::Opaque);
    EXPECT_EQ(m.color(), Color::white());
    EXPECT_EQ(Material(glass).renderMode(), MaterialRenderMode::Transparent);

    m.SetOverrideTag("RenderType", "Transparent");
    EXPECT_EQ(m.GetTag("RenderType", true), "Transparent");
}

TEST_F(MaterialTest, SwitchingToAlphaBlendingIsReadBack) {
    Material m(opaque);
    m.SetInt("_SrcBlend", 5);
    m.SetInt("_DstBlend", 10);
    m.SetInt("_ZWrite", 0);
    m.EnableKeyword("_ALPHATEST_ON");
    m.DisableKeyword("_ALPHATEST_ON");
    m.EnableKeyword("_ALPHABLEND_ON");
    m.DisableKeyword("_ALPHAPREMULTIPLY_ON");
    m.SetRenderQueue(3000);
    m.SetColor({1, 1, 1, 0.5f});
    EXPECT_EQ(m.GetInt("_SrcBlend"), 5);
    EXPECT_EQ(m.GetInt("_DstBlend"), 10);
    EXPECT_TRUE(m.HasProperty("_ZWrite"));
    EXPECT_FALSE(m.HasProperty("_Cutoff"));
    EXPECT_TRUE(m.IsKeywordEnabled("_ALPHABLEND_ON"));
    EXPECT_FALSE(m.IsKeywordEnabled("_ALPHATEST_ON"));
    // Just the keyword still on is listed: _ALPHATEST_ON was switched off again, and disabling
    // _ALPHAPREMULTIPLY_ON, which was not on, adds nothing.
    EXPECT_EQ(m.shaderKeywords(), (std::vector<std::string>{"_ALPHABLEND_ON"}));
    EXPECT_EQ(m.renderMode(), MaterialRenderMode::Transparent);
    EXPECT_EQ(m.color().a, 0.5f);
}

TEST_F(MaterialTest, CopiesAreIndependentAndCounted) {
    auto original = std::make_shared<Material>(opaque);
    original->SetFloat("_Glossiness", 0.25f);
    // The count belongs to the class and may already hold earlier copies, so the test compares
    // differences rather than totals.
    auto before = Material::copiesMade();
    Material copy(*original);
    EXPECT_EQ(Material::copiesMade(), before + 1);
    copy.SetFloat("_Glossiness", 1);
    copy.EnableKeyword("_EMISSION");
    EXPECT_EQ(original->GetFloat("_Glossiness"), 0.25f);
    EXPECT_FALSE(original->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(copy.shader(), opaque);
}

TEST_F(MaterialTest, ARendererCopiesItsSharedMaterialsOnceForItsOwnUse) {
    auto shared = std::make_shared<Material>(opaque);
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    // The same material fills both slots, yet each slot gets a copy of its own, which accounts for
    // the two copies counted below.
    a->SetSharedMaterials({shared, shared});
    b->SetSharedMaterial(shared);
    auto before = Material::copiesMade();
    auto own = a->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], shared);
    EXPECT_NE(own[0], own[1]);
    // Asking again must return the copies already made. If each call to materials() copied both
    // slots, ten passes would add 20 copies instead of none.
    for (int frame = 0; frame < 10; ++frame) {
        a->materials()[0]->SetColor({1, 1, 1, 0.1f * frame});
        EXPECT_EQ(a->material(), own[0]);
    }
    EXPECT_EQ(Material::copiesMade(), before + 2);
    EXPECT_EQ(shared->color(), Color::white());
    // This renderer was not asked for its own materials, so it still points at the shared one.
    EXPECT_EQ(b->sharedMaterial(), shared);

    // Materials handed over as its own are not copied again; shared ones are.
    auto given = std::make_shared<Material>(glass);
    a->SetMaterials({given});
    EXPECT_EQ(a->material(), given);
    // Setting shared materials replaces the renderer's own ones, so the next material() call makes
    // a new copy.
    a->SetSharedMaterials({shared});
    EXPECT_NE(a->material(), shared);
}

TEST_F(MaterialTest, PropertyBlocksLeaveTheMaterialAlone) {
    auto* r = GameObject::Create("piece")->AddComponent<engine::SkinnedMeshRenderer>();
    auto glow = std::make_shared<Material>(opaque);
    r->SetMaterial(glow);
    EXPECT_FALSE(r->HasPropertyBlock());
    MaterialPropertyBlock block;
    block.SetFloat("_GlowShineSpeed", 2);
    block.SetColor("_GlowShineColor", {1, 0, 0, 1});
    // A null texture still counts as a set property, because HasProperty reports the entry and not
    // its value.
    block.SetTexture("_MainTex", nullptr);
    r->SetPropertyBlock(block);
    // Reading into a second, empty block proves that the values come from the renderer.
    MaterialPropertyBlock read;
    r->GetPropertyBlock(read);
    EXPECT_TRUE(r->HasPropertyBlock());
    EXPECT_EQ(read.GetFloat("_GlowShineSpeed"), 2);
    EXPECT_EQ(read.GetColor("_GlowShineColor"), (Color{1, 0, 0, 1}));
    EXPECT_TRUE(read.HasProperty("_MainTex"));
    EXPECT_FALSE(glow->HasProperty("_GlowShineSpeed"));
}

TEST_F(MaterialTest, TheSkyMaterialIsReplacedAtRunTime) {
    // The sky is static state, so this null check holds only while no sky set earlier is still in
    // place.
    EXPECT_EQ(engine::RenderSettings::skybox(), nullptr);
    auto sky = std::make_shared<Material>(opaque);
    engine::Resources::RegisterAsset("Skybox/Gate", sky);
    engine::RenderSettings::SetSkybox(engine::Resources::Load<Material>("Skybox/Gate"));
    // The same pointer comes back, so neither loading the asset nor setting it as sky makes a
    // copy.
    EXPECT_EQ(engine::RenderSettings::skybox(), sky);
}

}  // namespace
