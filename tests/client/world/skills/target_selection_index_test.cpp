/*
 * Compares two ways of finding actors near a point, a grid lookup and a plain scan, on a field of
 * random monsters and players. Each comparison makes the same query twice with only the registry's
 * useSpatialIndex flag changed, and the plain scan gives the expected answer. The first test
 * queries the registry directly while actors move, leave and return; the second goes through whole
 * skill casts. All random values come from one generator with a fixed seed, so the order of calls
 * decides the field.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "tests/client/world/skills/skill_fixture.h"

namespace {

using ZOR::Mobile::Enumerators::CrowTypeEx;
using T = ZOR::Mobile::Enumerators::SkillTargetEnum;
using A = ZOR::Mobile::Enumerators::SkillAreaEnum;
using S = ZOR::Mobile::Enumerators::SkillSideEnum;

constexpr auto kEveryone = static_cast<CrowTypeEx>(69);

// A crowded field around the caster, searched once through the registry's grid and once by
// testing every entry: the two must agree entry for entry, order included.
class GridSearch : public fixtures::Skills {
protected:
    GridSearch() {
        // Monster ids run from 0 to 149 and match the index in crows. Player ids start at 2
        // because 1 is the caster, so avatars[i] has id i + 2.
        for (std::uint16_t id = 0; id < 150; ++id)
            crows.push_back(AddMonster(id, Somewhere(), Radius()));
        for (std::uint16_t id = 2; id < 80; ++id)
            avatars.push_back(AddPlayer(id, Somewhere(), Radius()));
    }

    engine::Vector3 Somewhere() { return {Coordinate(), 0, Coordinate()}; }
    float Coordinate() { return std::uniform_real_distribution<float>(-90, 90)(random); }
    std::uint16_t Radius() {
        return static_cast<std::uint16_t>(std::uniform_int_distribution<int>(0, 6)(random));
    }

    static std::vector<std::string> Names(const std::optional<std::vector<TargetInfo>>& found) {
        std::vector<std::string> out;
        // No result and an empty result both give an empty list, so the comparison does not tell
        // them apart.
        if (found) {
            for (const auto& t : *found)
                out.push_back((t.CrowType == CrowType::CROWPC ? "P" : "M") + std::to_string(t.Id));
        }
        return out;
    }

    std::vector<std::string> Detect(bool grid, engine::Vector3 centre, float range,
                                    CrowTypeEx flags = kEveryone) {
        handler->useSpatialIndex = grid;
        return Names(handler->DetectCrow(flags, centre, range));
    }

    std::vector<std::string> Select(bool grid, engine::Vector3 point) {
        handler->useSpatialIndex = grid;
        // The return value is dropped; a refused cast shows only through the entries it leaves.
        skills->SelectSkillTarget(caster->targetInfo, point);
        return Entries();
    }

    // Many random searches, every one answered alike both ways; returns how many found anyone.
    int ExpectSameAnswers(const char* phase) {
        int nonEmpty = 0;
        for (int i = 0; i < 60; ++i) {
            const engine::Vector3 centre = Somewhere();
            const float range = std::uniform_real_distribution<float>(0, 40)(random);
            const CrowTypeEx flags = i % 3 == 0 ? CrowTypeEx::CROW_EX_PC : kEveryone;
            // Nothing moves between the two calls, so a difference can come only from the flag.
            const auto expected = Detect(false, centre, range, flags);
            EXPECT_EQ(Detect(true, centre, range, flags), expected)
                << phase << ": search " << i << " at " << centre.x << "," << centre.z << " r "
                << range;
            // Two empty answers agree trivially, so callers can demand a count above 0.
            nonEmpty += expected.empty() ? 0 : 1;
        }
        return nonEmpty;
    }

    void Walk(float most) {
        // Each axis is drawn on its own, so Walk(3) can move an actor by up to about 4.2
        // diagonally.
        std::uniform_real_distribution<float> step(-most, most);
        for (auto* actor : crows) {
            auto& t = actor->transform();
            t.SetPosition(t.position() + engine::Vector3{step(random), 0, step(random)});
        }
        for (auto* actor : avatars) {
            auto& t = actor->transform();
            t.SetPosition(t.position() + engine::Vector3{step(random), 0, step(random)});
        }
    }

    std::mt19937 random{20261229};
    std::vector<doubles::SizedCrow*> crows;
    std::vector<doubles::SizedAvatar*> avatars;
};

TEST_F(GridSearch, SphereSearchesMatchTheFullScanAsActorsEnterWalkWarpAndLeave) {
    // Just entered, before any refresh.
    EXPECT_GT(ExpectSameAnswers("entered"), 0);
    stepper.Step();
    EXPECT_GT(ExpectSameAnswers("refreshed"), 0);

    // Walking: refreshed by the pump, then a little more before the next refresh.
    for (int round = 0; round < 4; ++round) {
        Walk(3);
        stepper.Step();
        ExpectSameAnswers("walked");
        // No step follows, so the last refresh is out of date by up to 1.5 along each axis. The
        // answers must agree all the same.
        Walk(1.5f);
        ExpectSameAnswers("walked since the refresh");
    }

    // Warps land in the next step.
    for (std::size_t i = 0; i < crows.size(); i += 7)
        crows[i]->transform().SetPosition(Somewhere());
    stepper.Step();
    ExpectSameAnswers("warped");

    // Leaving through the registry, destroyed without leaving, and ids entering again.
    for (std::uint16_t id = 0; id < 150; id += 5)
        handler->RemoveCrow(id);
    for (std::uint16_t id = 2; id < 80; id += 9)
        handler->RemovePlayer(id);
    // crows[3] has id 3 and avatars[4] has id 6. Neither was removed above, so both are still
    // registered when they are destroyed.
    engine::Object::Destroy(&crows[3]->gameObject());
    engine::Object::Destroy(&avatars[4]->gameObject());
    stepper.Step();
    ExpectSameAnswers("left");
    // Multiples of 10 are among the multiples of 5 removed above, so no id enters twice. The new
    // actors are not put in crows.
    for (std::uint16_t id = 0; id < 150; id += 10)
        AddMonster(id, Somewhere(), Radius());
    ExpectSameAnswers("entered again");
    stepper.Step();
    EXPECT_GT(ExpectSameAnswers("entered again, refreshed"), 0);
}

TEST_F(GridSearch, ZoneSkillsChooseTheSameTargetsInTheSameOrder) {
    stepper.Step();
    struct Skill {
        std::uint16_t sub;
        T target;
        S side;
        std::uint16_t range;
    };
    const Skill kinds[] = {{1, T::TAR_SELF, S::ENEMY, 30},
                           {2, T::TAR_SELF, S::ANYBODY, 30},
                           {3, T::TAR_ZONE, S::ENEMY, 18},
                           {4, T::TAR_ZONE, S::ANYBODY, 12}};
    for (const Skill& kind : kinds) {
        auto& skill = Define(kind.sub, kind.target, A::ZONE, kind.side);
        skill.skillApplySettings.dataLevel[0].applyRange = kind.range;
        skill.skillApplySettings.dataLevel[0].tarNum = 24;
        caster->activeSkill = skill.data;
        for (int i = 0; i < 25; ++i) {
            // The caster jumps before each of the 25 casts, and both selections then use the same
            // place and the same point.
            player->transform().SetPosition(Somewhere());
            const engine::Vector3 point = Somewhere();
            const auto expected = Select(false, point);
            EXPECT_EQ(Select(true, point), expected) << "skill " << kind.sub << " cast " << i;
        }
        Walk(2);
        stepper.Step();
    }
}

}  // namespace
