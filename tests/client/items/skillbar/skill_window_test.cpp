/*
 * Checks the two skill containers without any panels: loading the class list into the window,
 * saving and loading the bar, and the rules for moving, finding and clearing skills. The bar's
 * file is written under the chosen character's folder and read back through the same container, so
 * a test that damages the file first saves a good one and then changes its bytes. A load that
 * fails must leave the slots as they were, which is why tests put known skills into the bar before
 * loading. Views learn of changes only through each slot's onAfterUpdated, so several tests count
 * its calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/platform/file_system.h"
#include "items/skillbar/skill_hotkey_file.h"
#include "tests/client/items/skillbar/skill_bar_fixture.h"
#include "world/skills/skill_data.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class SkillWindowContainers : public fixtures::SkillBar<> {
protected:
    items::SkillSlot& W(std::size_t i) { return *window->GetSlots().at(i); }
    items::SkillSlot& B(std::size_t i) { return *bar->GetSlots().at(i); }
    // Reads the skill object directly, so the slot must have one. An empty slot gives
    // "65535/65535", which the drop table relies on.
    static std::string Id(const items::SkillSlot& slot) {
        return std::to_string(slot.skill->mainId) + "/" + std::to_string(slot.skill->subId);
    }
};

TEST_F(SkillWindowContainers, TheClassListReplacesTheWindowsSlotsAndRaisesTheirEvents) {
    const std::shared_ptr<items::SkillSlot> first = window->GetSlots()[0];
    int updates = 0;
    // Bound before the load: the handler fires only if the slot object itself is refilled and not
    // replaced, although the container shrinks from 24 slots to 5.
    first->onAfterUpdated.Add([&](items::SkillSlot&) { ++updates; });
    window->Load("BrawlerCharset");
    ASSERT_EQ(window->GetSlots().size(), 5u);
    // The slot objects are kept, so what is bound to them stays bound.
    EXPECT_EQ(window->GetSlots()[0], first);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Id(W(0)), "0/1");
    EXPECT_EQ(W(0).expSkills, 1);
    EXPECT_EQ(W(2).expSkills, 0);
    // A group above 15 stays in the container.
    EXPECT_EQ(Id(W(3)), "16/0");
    EXPECT_TRUE(W(4).IsEmpty());
    EXPECT_EQ(W(0).GetSkillObject()->Name, "Punch");
    EXPECT_EQ(W(4).GetSkillObject(), nullptr);
    EXPECT_FALSE(log.Contains("NAG LOAD"));
}

TEST_F(SkillWindowContainers, WithoutTheListResourceTheWindowKeepsItsSlots) {
    // The destroyed manager is gone after the step, so the load finds no place to take the list
    // from and logs that.
    engine::Object::Destroy(world::ResourcesManager::instance.get());
    stepper.Step();
    window->Load("BrawlerCharset");
    EXPECT_TRUE(log.Contains("NO FILE PATH"));
    EXPECT_EQ(window->GetSlots().size(), 24u);
}

TEST_F(SkillWindowContainers, AListThatIsNoSkillListLeavesTheWindowAlone) {
    // 70000 does not fit the 16-bit mainId, whose largest value is 65535, so the whole list is
    // refused and no slot is touched.
    engine::Resources::RegisterText("_ZORClient/Data/Glogic/Broken",
                                    R"({"Slots": [{"skill": {"mainId": 70000}}]})");
    // The manager keeps the first list it loaded: a fresh one reads the broken list.
    engine::Object::Destroy(world::ResourcesManager::instance.get());
    // Lets the old manager go before the new one is added.
    stepper.Step();
    services->AddComponent<world::ResourcesManager>();
    window->Load("Broken");
    EXPECT_EQ(window->GetSlots().size(), 24u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Skill list Broken"));
}

TEST_F(SkillWindowContainers, TheBarIsSavedAndLoadedWithItsSharedSkill) {
    // One object for two slots. After the load they must share one object again, as the pointer
    // comparisons check.
    const auto punch = MakeSkill(0, 1);
    B(0).UpdateSlot(punch);
    B(1).UpdateSlot(punch);
    B(5).UpdateSlot(MakeSkill(4, 3));
    B(5).SetDelayTime(2.5f);
    bar->Save();
    ASSERT_TRUE(engine::File::Exists(FilePath()));
    const auto saved = items::skill_hotkey_file::Read(engine::File::ReadAllBytes(FilePath()), 24);
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)[0].skill, (*saved)[1].skill);
    EXPECT_FLOAT_EQ((*saved)[5].delayTime, 2.5f);

    bar->Clear();
    EXPECT_TRUE(B(0).IsEmpty());
    // The file was saved with 1 here. If the load took this value too, the 7 would be lost.
    B(0).expSkills = 7;
    bar->LoadHotkey();
    EXPECT_EQ(Id(B(0)), "0/1");
    EXPECT_EQ(B(0).skill, B(1).skill);
    EXPECT_EQ(Id(B(5)), "4/3");
    EXPECT_TRUE(B(2).IsEmpty());
    // Only the skills are taken from the file.
    EXPECT_EQ(B(0).expSkills, 7);
    EXPECT_FALSE(log.Contains("NAG LOAD"));

    // The skill window reads no file, the bar's least of all.
    window->Load("BrawlerCharset");
    // Slot 0 is Punch in the class list and in the bar's file alike. Slot 1 tells them apart:
    // Guard from the list, Punch from the file.
    EXPECT_EQ(Id(W(0)), "0/1");
    EXPECT_EQ(Id(W(1)), "1/1");
}

TEST_F(SkillWindowContainers, TheWindowIsNeverSaved) {
    // Not even the character's folder may appear, as the window's contents come from the class
    // list.
    window->Save();
    EXPECT_FALSE(engine::Directory::Exists(stepper.persistentDataPath() + "/hero_1"));
}

TEST_F(SkillWindowContainers, ACharacterIdThatCouldNameAnotherFolderWritesAndReadsNothing) {
    // The id becomes a folder name between the data path and the file name. "../hero_1" would lead
    // to a folder beside the data path, ".." to its parent, and an empty id to the data path
    // itself.
    for (const char* id : {"../hero_1", "", "hero/1", "..", "hero 1"}) {
        data->SelectData().m_id = id;
        B(0).UpdateSlot(MakeSkill(0, 1));
        bar->Save();
        bar->LoadHotkey();
        EXPECT_EQ(Id(B(0)), "0/1") << id;
    }
    EXPECT_TRUE(log.Contains("Skill hot-keys: refused the character id"));
    EXPECT_TRUE(engine::Directory::GetFiles(stepper.persistentDataPath()).empty());
    EXPECT_FALSE(engine::Directory::Exists(stepper.persistentDataPath() + "/hero_1"));
}

struct Damage {
    const char* name;
    // Takes the bytes of a good file and returns those to write in its place.
    std::function<Bytes(Bytes)> change;
};

// The base is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SkillWindowDamagedFile : public SkillWindowContainers,
                               public ::testing::WithParamInterface<Damage> {};

TEST_P(SkillWindowDamagedFile, CountsAsNoFile) {
    B(0).UpdateSlot(MakeSkill(0, 1));
    bar->Save();
    const Bytes changed = GetParam().change(engine::File::ReadAllBytes(FilePath()));
    engine::File::WriteAllBytes(FilePath(), changed);
    // Both slots now differ from the file, which holds 0/1 in slot 0 and nothing in slot 1. A load
    // that took over even one slot would show.
    B(0).UpdateSlot(MakeSkill(4, 3));
    B(1).UpdateSlot(MakeSkill(0, 1));
    bar->LoadHotkey();
    EXPECT_EQ(Id(B(0)), "4/3");
    EXPECT_EQ(Id(B(1)), "0/1");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "taken as none"));
}

// The cases that shorten the file remove everything, half of it or just its last byte. Garbage
// keeps the length, so that only the contents are wrong, and the last case ignores the saved bytes
// and puts others in their place.
const Damage damages[] = {
    {"Empty", [](Bytes) { return Bytes{}; }},
    {"CutInHalf",
     [](Bytes b) {
         b.resize(b.size() / 2);
         return b;
     }},
    {"NoMessageEnd",
     [](Bytes b) {
         b.pop_back();
         return b;
     }},
    {"Garbage", [](Bytes b) { return Bytes(b.size(), 0x5A); }},
    {"ChatMacroStream",
     [](Bytes) {
         return Bytes{0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0,   0,   0,
                      0, 0, 0, 0, 6, 1,    0,    0,    0,    2, 'h', 'i', 11};
     }},
};

INSTANTIATE_TEST_SUITE_P(Files, SkillWindowDamagedFile, ::testing::ValuesIn(damages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillWindowContainers, AFileOfAnotherBarSizeCountsAsNoFile) {
    // Has the same file name as the bar and so writes the very file that the bar loads next, but
    // with 3 slots instead of 24.
    auto small = std::make_shared<items::SkillWindowObject>(InterfaceType::SkillHotkey,
                                                            "/skillHotkey.save", 3);
    small->GetSlots()[0]->UpdateSlot(MakeSkill(0, 1));
    small->Save();
    bar->LoadHotkey();
    EXPECT_TRUE(B(0).IsEmpty());
    EXPECT_TRUE(log.Contains("the bar 24"));
}

// One drop, described by its source and target, with the ids expected afterwards in the first
// three slots of each container.
struct Swap {
    const char* name;
    bool sourceInBar;
    std::size_t source;
    bool targetInBar;
    std::size_t target;
    std::vector<std::string> window;  // slots 0..2 after the drop
    std::vector<std::string> bar;
};

class SkillWindowSwap : public SkillWindowContainers, public ::testing::WithParamInterface<Swap> {};

TEST_P(SkillWindowSwap, FollowsTheDropRule) {
    window->Load("BrawlerCharset");
    // Every case starts from window 0/1, 1/1, 4/3 and bar 4/3, 0/1, empty. An entry that expects
    // these same ids means that the drop did nothing.
    B(0).UpdateSlot(MakeSkill(4, 3));
    B(1).UpdateSlot(MakeSkill(0, 1));
    const Swap& p = GetParam();
    items::SkillSlot& source = p.sourceInBar ? B(p.source) : W(p.source);
    items::SkillSlot& target = p.targetInBar ? B(p.target) : W(p.target);
    // Called on the bar in every case, also when the source or the target lies in the window.
    bar->SwapSkills(source, target);
    EXPECT_EQ((std::vector<std::string>{Id(W(0)), Id(W(1)), Id(W(2))}), p.window);
    EXPECT_EQ((std::vector<std::string>{Id(B(0)), Id(B(1)), Id(B(2))}), p.bar);
}

// From the window a skill is copied and the window stays as it was: Punch onto bar slot 0 replaces
// 4/3 there. Within the bar the two slots trade places, so a drop on the empty slot 2 leaves
// 65535/65535 in slot 0. Kick is copied although its expSkills is 0: this rule stops passive
// skills only, and it is the panel's drag that holds back those not learned.
const Swap swaps[] = {
    {"WindowToBarCopies", false, 0, true, 0, {"0/1", "1/1", "4/3"}, {"0/1", "0/1", "65535/65535"}},
    {"WindowToEmptyBarSlot", false, 2, true, 2, {"0/1", "1/1", "4/3"}, {"4/3", "0/1", "4/3"}},
    {"BarToBarSwaps", true, 0, true, 1, {"0/1", "1/1", "4/3"}, {"0/1", "4/3", "65535/65535"}},
    {"BarOntoAnEmptyBarSlotMoves",
     true,
     0,
     true,
     2,
     {"0/1", "1/1", "4/3"},
     {"65535/65535", "0/1", "4/3"}},
    {"PassiveStays", false, 1, true, 0, {"0/1", "1/1", "4/3"}, {"4/3", "0/1", "65535/65535"}},
    {"OntoTheWindowNothing",
     true,
     0,
     false,
     2,
     {"0/1", "1/1", "4/3"},
     {"4/3", "0/1", "65535/65535"}},
    {"OntoItselfNothing", true, 1, true, 1, {"0/1", "1/1", "4/3"}, {"4/3", "0/1", "65535/65535"}},
    {"FromAnEmptySlotNothing",
     true,
     2,
     true,
     0,
     {"0/1", "1/1", "4/3"},
     {"4/3", "0/1", "65535/65535"}},
};

INSTANTIATE_TEST_SUITE_P(Drops, SkillWindowSwap, ::testing::ValuesIn(swaps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillWindowContainers, AWindowToBarDropHandsOverTheSkillObjectAndRepaintsBoth) {
    window->Load("BrawlerCharset");
    std::vector<std::string> updated;
    W(0).onAfterUpdated.Add([&](items::SkillSlot&) { updated.push_back("window"); });
    B(3).onAfterUpdated.Add([&](items::SkillSlot&) { updated.push_back("bar"); });
    // The target raises its event before the source, and the source raises one although its skill
    // has not changed.
    bar->SwapSkills(W(0), B(3));
    EXPECT_EQ(B(3).skill, W(0).skill);
    EXPECT_EQ(updated, (std::vector<std::string>{"bar", "window"}));
}

TEST_F(SkillWindowContainers, AReadScrollMarksEverySlotOfItsSkillLearned) {
    window->Load("BrawlerCharset");
    // Puts Kick into the empty last slot as well, so that two slots match the scroll.
    W(4).UpdateSlot(MakeSkill(4, 3));
    int updates = 0;
    W(2).onAfterUpdated.Add([&](items::SkillSlot&) { ++updates; });
    EXPECT_EQ(window->UpdateSkillOnScroll({4, 3}), 2u);
    EXPECT_EQ(W(2).expSkills, 1);
    EXPECT_EQ(W(4).expSkills, 1);
    // Only slot 2 has the counting handler, hence 1 although two slots were changed.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(window->UpdateSkillOnScroll({9, 9}), 0u);
}

TEST_F(SkillWindowContainers, ClearingEmptiesEverySlotSilently) {
    B(0).UpdateSlot(MakeSkill(0, 1));
    int updates = 0;
    B(0).onAfterUpdated.Add([&](items::SkillSlot&) { ++updates; });
    bar->Clear();
    EXPECT_TRUE(B(0).IsEmpty());
    // Whatever paints from the event is not told about a Clear and has to be refreshed by other
    // means.
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(bar->EmptySlotCount(), 24u);
}

TEST_F(SkillWindowContainers, QueriesFindTheFirstSlotOfASkill) {
    B(2).UpdateSlot(MakeSkill(0, 1));
    B(4).UpdateSlot(MakeSkill(0, 1));
    // Slots 2 and 4 both hold the skill, and the lower index wins. A skill in no slot gives null.
    EXPECT_EQ(bar->GetSkillInSkillWinow({0, 1}), &B(2));
    EXPECT_EQ(bar->GetSkillInSkillWinow({9, 9}), nullptr);
    EXPECT_TRUE(bar->Container.ContainsSkill(0, 1));
    // Slot 0 is the first empty one, and AddSkill then fills that same slot.
    EXPECT_EQ(bar->GetEmptySlot(), &B(0));
    EXPECT_TRUE(bar->AddSkill(MakeSkill(4, 3)));
    EXPECT_EQ(Id(B(0)), "4/3");
}

TEST_F(SkillWindowContainers, JoystickMovementDropsEveryPendingWalkThenCast) {
    auto* body = engine::GameObject::Create("caster");
    auto* caster = body->AddComponent<world::SkillData>();
    caster->toMove = true;
    // The bar reaches a caster only through this reference in a slot, so the flag can be dropped
    // only for casters linked this way.
    B(0).skillHotkeyData = engine::Ref<world::SkillData>(caster);
    bar->DisableSkillToMove();
    EXPECT_FALSE(caster->toMove);
}

TEST_F(SkillWindowContainers, QuittingSavesTheBarAndClearsBothContainers) {
    window->Load("BrawlerCharset");
    B(0).UpdateSlot(MakeSkill(0, 1));
    // Saving has to come before clearing. The other way round the file would hold an empty bar,
    // and the load at the end would not bring Punch back.
    holder->OnApplicationQuit();
    EXPECT_TRUE(engine::File::Exists(FilePath()));
    EXPECT_TRUE(B(0).IsEmpty());
    EXPECT_TRUE(W(0).IsEmpty());
    bar->LoadHotkey();
    EXPECT_EQ(Id(B(0)), "0/1");
}

}  // namespace
