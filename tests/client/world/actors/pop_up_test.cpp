/*
 * Exercises the damage pop-ups, which are requested from one shared PopUpDamageEntity instance and
 * then live as separate objects in the scene. The cases cover the text chosen for a damage value,
 * the offset and lifetime of a pop-up, its colours, and the rule that the first entity stays the
 * shared one.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/client/world/actors/actors_fixture.h"

namespace {

using world::PopUpDamageEntity;

class PopUp : public fixtures::Actors {};

TEST_F(PopUp, ShowsTheNumberOrMissForZeroAndLess) {
    const std::pair<std::int32_t, const char*> rows[] = {
        {0, "MISS"}, {-5, "MISS"}, {1, "1"}, {1234, "1234"}};
    for (auto [damage, text] : rows)
        EXPECT_EQ(PopUpDamageEntity::DamageText(damage), text) << damage;
}

TEST_F(PopUp, EachHitHasItsOwnOffsetWithinTheRangesAndFadesInHalfASecond) {
    auto* struck = engine::GameObject::Create("struck");
    struck->transform().SetPosition({100, 0, 100});
    std::set<float> xs;
    // If the 12 whole offsets are equally likely, the chance that a given one never turns up in
    // 200 draws is (11/12)^200, about 3 in 100 million. Damage 0 takes part too and shows MISS.
    for (int i = 0; i < 200; ++i)
        PopUpDamageEntity::instance->DoPopUpDamage(i, struck->transform());
    const auto shown = engine::Object::FindObjectsOfType<world::PopupDamage>();
    ASSERT_EQ(shown.size(), 200u);
    for (auto* p : shown) {
        const engine::Vector3 offset = p->transform().position() - struck->transform().position();
        EXPECT_GE(offset.x, -6);
        EXPECT_LE(offset.x, 5);
        EXPECT_GE(offset.y, 15);
        EXPECT_LE(offset.y, 19);
        EXPECT_FLOAT_EQ(offset.z, 3);
        // Pop-ups hang under the effect list page, not under the struck object.
        EXPECT_EQ(p->transform().parent()->gameObject().tag(), "EffectListPage");
        xs.insert(offset.x);
    }
    EXPECT_EQ(xs.size(), 12u) << "every whole offset from -6 to 5 turns up";
    stepper.StepSeconds(0.4);
    EXPECT_EQ(Popups().size(), 200u);
    stepper.StepSeconds(0.1);
    EXPECT_TRUE(Popups().empty());
}

TEST_F(PopUp, OnlyTheLocalPlayersPopUpsGetTheBlueGradient) {
    auto* own = engine::GameObject::Create("player");
    own->SetTag("Player");
    auto* other = engine::GameObject::Create("other");
    PopUpDamageEntity::instance->DoPopUpDamage(5, own->transform());
    PopUpDamageEntity::instance->DoPopUpDamage(6, other->transform());
    for (auto* p : engine::Object::FindObjectsOfType<world::PopupDamage>()) {
        // The damage numbers 5 and 6 serve to tell the two pop-ups apart; the Player tag on the
        // struck object decides the gradient.
        const bool mine = p->text->text() == "5";
        EXPECT_EQ(p->text->enableVertexGradient, mine);
        if (mine) {
            EXPECT_EQ(p->text->colorGradient.topLeft,
                      (engine::Color{0.9882353f, 0.99607843f, 1, 1}));
            EXPECT_EQ(p->text->colorGradient.bottomRight,
                      (engine::Color{0.078431375f, 0.70980394f, 1, 1}));
        }
    }
}

TEST_F(PopUp, ALaterCopyLeavesTheInstanceAlone) {
    PopUpDamageEntity* first = PopUpDamageEntity::instance.get();
    engine::GameObject::Create("second")->AddComponent<PopUpDamageEntity>();
    EXPECT_EQ(PopUpDamageEntity::instance.get(), first);
}

}  // namespace
