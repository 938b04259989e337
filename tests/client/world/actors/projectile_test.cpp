/*
 * Follows a shot from the animation event that releases it to the end of its flight. The event
 * sticks an arrow into the followed enemy at once, while the visible projectile is launched by the
 * shooter after its spawn delay and flies on its own. The fixture registers two projectile
 * templates and finds launched ones by name, so stuck arrows and flying shots are counted
 * separately.
 */
#include <gtest/gtest.h>

#include "tests/client/world/actors/actors_fixture.h"
#include "world/actors/animation_strings.h"
#include "world/actors/arrow_shooter.h"

namespace {

class Projectile : public fixtures::Actors {
protected:
    Projectile() {
        for (const char* path : {"Arrows/Fire", "Arrows/Ice"})
            engine::Resources::RegisterTemplate(
                path, engine::ObjectTemplate(path, [](engine::GameObject& o) {
                    // The templates carry a rigidbody because Flying looks for that component.
                    o.AddComponent<engine::Rigidbody>();
                }));
    }
    // Lists the names of launched projectiles. Searching from position 0 for a match at 0 is a
    // prefix test, so a clone such as "Arrows/Fire(Clone)" is included and other bodies are not.
    std::vector<std::string> Flying() {
        std::vector<std::string> out;
        for (auto* body : engine::Object::FindObjectsOfType<engine::Rigidbody>())
            if (body->gameObject().name().rfind("Arrows/", 0) == 0)
                out.push_back(body->gameObject().name());
        return out;
    }
};

TEST_F(Projectile, TheOwnReleaseShootsAtTheFollowedEnemyAndSticksAnArrowInIt) {
    auto* own = AddOwn();
    own->gameObject().AddComponent<world::DamageAnimEvent>();
    auto* shooter = own->gameObject().AddComponent<world::ArrowShooter>();
    shooter->projectileData.fire = engine::Resources::LoadTemplate("Arrows/Fire");
    shooter->projectileData.ice = engine::Resources::LoadTemplate("Arrows/Ice");
    // Both flags are set on purpose: the check on the first name below shows that fire wins.
    shooter->projectileData.isFire = true;
    shooter->projectileData.isIce = true;
    shooter->spawnDelay = 1;
    shooter->arrowSpeed = 50;
    auto* enemy = engine::GameObject::Create("enemy");
    enemy->transform().SetPosition({0, 0, 50});
    CrowBody(*enemy);
    own->enemy = engine::Ref<engine::GameObject>(enemy);

    engine::AnimationEvent release;
    // The event is routed by this function name, and the handler returns true when it has dealt
    // with it.
    release.functionName = "SpawnArrowAttack";
    auto* events = own->GetComponent<world::DamageAnimEvent>();
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(events->OnAnimationEvent(release));
    // Twenty arrows in the body, each at its own height within the spread.
    auto* anchor = enemy->GetComponent<world::CrowEffect>()->arrow01.get();
    ASSERT_EQ(anchor->childCount(), 20u);
    for (std::size_t i = 0; i < anchor->childCount(); ++i) {
        const float y = anchor->GetChild(i)->localPosition().y;
        // The small margin allows for float rounding at the ends of the spread.
        EXPECT_GE(y, -1.56f - 1e-4f);
        EXPECT_LE(y, 1.014f + 1e-4f);
    }
    // The arrows already stick while the shots still wait for the delay of 1 s.
    EXPECT_TRUE(Flying().empty());
    stepper.StepSeconds(1.05);
    // Fire before ice; the shots arrive after a second of flight and go.
    ASSERT_EQ(Flying().size(), 20u);
    EXPECT_EQ(Flying().front(), "Arrows/Fire(Clone)");
    // 50 units at 50 a second take 1 s, so 1.1 s later the shots have arrived and are gone.
    stepper.StepSeconds(1.1);
    EXPECT_TRUE(Flying().empty());
    // In total 1.05 + 1.1 + 3 = 5.15 s have passed since the arrows stuck.
    stepper.StepSeconds(3);
    EXPECT_EQ(anchor->childCount(), 0u) << "stuck arrows last 5 s";
}

TEST_F(Projectile, NoFlagNoShooterNoTargetMeansNoLaunch) {
    auto* own = AddOwn();
    own->gameObject().AddComponent<world::DamageAnimEvent>();
    auto* shooter = own->gameObject().AddComponent<world::ArrowShooter>();
    // Without a delay a launch would show within the 0.5 s below, so an empty list is not just a
    // shot still waiting.
    shooter->spawnDelay = 0;
    auto* enemy = engine::GameObject::Create("enemy");
    own->enemy = engine::Ref<engine::GameObject>(enemy);
    own->GetComponent<world::DamageAnimEvent>()->SpawnArrowAttack();
    stepper.StepSeconds(0.5);
    EXPECT_TRUE(Flying().empty());
    auto* loose = engine::GameObject::Create("loose");
    // An object with neither shooter nor player component must take the same event without
    // launching anything.
    loose->AddComponent<world::DamageAnimEvent>()->SpawnArrowAttack();
    stepper.Step();
    EXPECT_TRUE(Flying().empty());
}

TEST_F(Projectile, WeaponFamiliesNameTheirAnimations) {
    EXPECT_EQ(world::AnimationTypeExtensions::ToCustomString(world::AnimationType::NONE), "");
    EXPECT_EQ(world::AnimationTypeExtensions::ToCustomString(world::AnimationType::BOW), "BOW");
    EXPECT_EQ(world::AnimationTypeExtensions::ToCustomString(world::AnimationType::BIGBLADE),
              "BIGBLADE");
    world::ProjectileData data;
    data.fire = engine::Resources::LoadTemplate("Arrows/Fire");
    data.ice = engine::Resources::LoadTemplate("Arrows/Ice");
    // Fire comes first when both flags are set, ice only without fire, and no flag gives null.
    EXPECT_EQ(data.GetProjectile(true, true), data.fire);
    EXPECT_EQ(data.GetProjectile(false, true), data.ice);
    EXPECT_EQ(data.GetProjectile(false, false), nullptr);
}

}  // namespace
