/*
 * Checks the component that holds the player's containers: the first copy survives while a later
 * one is removed, and quitting saves and then clears in a fixed order. The fixture fills a holder
 * with real item containers and with recording doubles that write into one shared call log. Tests
 * step a frame after creating a holder, ask the application to quit, and step again before reading
 * the results.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/testing/stepper.h"
#include "items/containers/instance_container.h"
#include "tests/client/doubles/recording_stores.h"

namespace {

using items::InstanceContainer;

class InstanceContainerTest : public ::testing::Test {
protected:
    InstanceContainer& Make(const char* name) {
        auto* holder = engine::GameObject::Create(name)->AddComponent<InstanceContainer>();
        holder->inventory = Filled();
        holder->equipment = Filled();
        holder->locker = Filled();
        // The doubles share one log, so the order of calls can be compared across different
        // objects.
        holder->skill = std::make_shared<doubles::RecordingSkillWindow>(calls, "skill");
        holder->skillHotkey = std::make_shared<doubles::RecordingSkillWindow>(calls, "skillHotkey");
        holder->quest = std::make_shared<doubles::RecordingQuestLog>(calls);
        holder->macroChatDataList = std::make_shared<doubles::RecordingChatMacros>(calls);
        return *holder;
    }
    // Fills slot 3 with values that clearing must change. The index of 40 differs on purpose from
    // the slot's position, because clearing has to set it back to 3 and not to 0.
    static std::shared_ptr<items::InventoryObject> Filled() {
        auto c = std::make_shared<items::InventoryObject>();
        c->GetSlots()[3].item.mainId = 5;
        c->GetSlots()[3].item.subId = 1;
        c->GetSlots()[3].amount = 9;
        c->GetSlots()[3].index = 40;
        return c;
    }

    engine::testing::Stepper stepper;
    doubles::CallLog calls = std::make_shared<std::vector<std::string>>();
};

TEST_F(InstanceContainerTest, TheFirstCopyStaysAndSurvivesLoads) {
    InstanceContainer& first = Make("First");
    // The first holder gets a frame of its own before the second is made, which settles which of
    // them came first.
    stepper.Step();
    Make("Second");
    stepper.StepFrames(2);
    EXPECT_EQ(InstanceContainer::instance.get(), &first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<InstanceContainer>().size(), 1u);
    EXPECT_EQ(first.gameObject().scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(engine::Application::targetFrameRate(), InstanceContainer::displayRefreshRate);
}

TEST_F(InstanceContainerTest, QuittingSavesThenClearsInOrder) {
    InstanceContainer& holder = Make("Holder");
    stepper.Step();
    engine::Application::Quit();
    stepper.Step();
    // Both saves come before any clear; the other way round, emptied hotkeys and macros would be
    // saved.
    EXPECT_EQ(*calls, (std::vector<std::string>{"skillHotkey.Save", "macroChatDataList.Save",
                                                "skill.Clear", "quest.Clear", "skillHotkey.Clear",
                                                "macroChatDataList.Clear"}));
    for (auto* cleared : {holder.inventory.get(), holder.equipment.get()}) {
        EXPECT_FALSE(cleared->GetSlots()[3].item.IsValidItem());
        EXPECT_EQ(cleared->GetSlots()[3].amount, 0);
        EXPECT_EQ(cleared->GetSlots()[3].index, 3);
    }
    // The other containers keep their contents.
    EXPECT_EQ(holder.locker->GetSlots()[3].amount, 9);
}

TEST_F(InstanceContainerTest, QuittingWithoutTheLaterContainersStillClearsTheItems) {
    // Apart from the inventory the containers are left unset, so quitting has to skip missing ones
    // and still reach the item container.
    auto* holder = engine::GameObject::Create("Bare")->AddComponent<InstanceContainer>();
    holder->inventory = Filled();
    stepper.Step();
    engine::Application::Quit();
    stepper.Step();
    EXPECT_EQ(holder->inventory->GetSlots()[3].amount, 0);
}

// The quest log sees the inventory already cleared and the equipment not yet.
class ObservingQuestLog : public doubles::RecordingQuestLog {
public:
    using RecordingQuestLog::RecordingQuestLog;
    // Runs inside Clear, which lets a test look at the other containers halfway through the quit
    // sequence. It may be left empty.
    std::function<void()> onClear;
    void Clear() override {
        RecordingQuestLog::Clear();
        if (onClear)
            onClear();
    }
};

TEST_F(InstanceContainerTest, TheItemContainersAreClearedBetweenTheOthers) {
    InstanceContainer& holder = Make("Holder");
    auto quest = std::make_shared<ObservingQuestLog>(calls);
    // Replaces the double set by Make, and has to happen before the quit that calls Clear.
    holder.quest = quest;
    // Both flags start at the opposite of the expected value, so the test fails if the callback
    // never runs.
    bool inventoryCleared = false;
    bool equipmentCleared = true;
    quest->onClear = [&] {
        inventoryCleared = holder.inventory->GetSlots()[3].amount == 0;
        equipmentCleared = holder.equipment->GetSlots()[3].amount == 0;
    };
    stepper.Step();
    engine::Application::Quit();
    stepper.Step();
    EXPECT_TRUE(inventoryCleared);
    EXPECT_FALSE(equipmentCleared);
    // The equipment was still full when the quest log was cleared and is empty now, so its turn
    // comes after the quest log.
    EXPECT_EQ(holder.equipment->GetSlots()[3].amount, 0);
}

}  // namespace
