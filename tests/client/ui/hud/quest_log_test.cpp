/*
 * Exercises the quest log from a single slot up to the panels that display a quest. The fixture's
 * constructor hangs a small quest database on the scene's services, pressing K then writes a quest
 * into the log, and the tests read the result through the slots or through the HUD's detail views.
 * A slot carries the quest's id and completion flag, while titles and steps are looked up in the
 * database, so the database has to be in place before the key press or the lookup.
 */
#include "ui/hud/quest_log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "tests/client/ui/hud/hud_fixture.h"

namespace {

using ui::Quest;
using ui::QuestObject;
using ui::QuestSlot;

// Gives the two steps different texts throughout, so an expectation on "Kill" or "Nobody" also
// proves which step was picked.
std::shared_ptr<QuestObject> Definition(std::int32_t id, std::string title) {
    auto quest = std::make_shared<QuestObject>();
    quest->data.questId = id;
    quest->questTitle = std::move(title);
    quest->questDescription = "Find the <b>key</b>";
    ui::QuestStep first;
    first.title = "Talk";
    first.description = "Talk to the guard";
    first.talkToNpc.description = "The guard";
    ui::QuestStep second;
    second.title = "Kill";
    second.description = "Kill three rats";
    second.talkToNpc.description = "Nobody";
    quest->questStep = {first, second};
    return quest;
}

class QuestLogTest : public fixtures::Hud {
protected:
    // The default initialiser of database has already run when this body starts, even though the
    // member is declared further down, so a real object is assigned here.
    QuestLogTest() {
        auto* list = services->AddComponent<ui::QuestScrptList>();
        list->database = database;
        // Id 26 appears twice and behind another id: the lookup has to match by id, and the first
        // match, "The Key", has to win over "Second copy".
        database->questObject = {Definition(3, "Other"), Definition(26, "The Key"),
                                 Definition(26, "Second copy")};
    }
    std::vector<QuestSlot>& Slots() { return questLog->GetQuest(); }

    std::shared_ptr<ui::QuestDatabaseObject> database = std::make_shared<ui::QuestDatabaseObject>();
};

TEST(QuestSlot, ANewSlotIsEmptyAndUpdatesRaiseBothEvents) {
    QuestSlot slot;
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_EQ(slot.quest.questId, -1);
    // An empty slot is recognised by id -1, and its completion flag starts at 1, not 0.
    EXPECT_EQ(slot.quest.isComplete, 1);
    std::vector<std::string> seen;
    slot.onBeforeUpdated.AddListener(
        [&](QuestSlot& s) { seen.push_back("before " + std::to_string(s.quest.questId)); });
    slot.onAfterUpdated.AddListener(
        [&](QuestSlot& s) { seen.push_back("after " + std::to_string(s.quest.questId)); });
    // The quest passed in says complete (1) but the separate argument says 0, and the argument
    // wins.
    slot.UpdateSlot(Quest{7, 1}, 0);
    EXPECT_EQ(slot.quest.isComplete, 0);
    slot.RemoveQuest();
    // The event before an update still sees the old content and the one after it sees the new.
    // RemoveQuest raises the same pair, hence 7 and then -1.
    EXPECT_EQ(seen, (std::vector<std::string>{"before -1", "after 7", "before 7", "after -1"}));
    EXPECT_TRUE(slot.IsEmpty());
}

TEST_F(QuestLogTest, TheLogHas24EmptySlotsAndStaysEmptyAcrossScenes) {
    ASSERT_EQ(Slots().size(), 24u);
    engine::SceneManager::Register("Next", [](engine::Scene) {});
    for (int i = 0; i < 3; ++i) {
        engine::SceneManager::LoadScene("Next");
        stepper.StepFrames(5);
    }
    for (const QuestSlot& slot : Slots())
        EXPECT_TRUE(slot.IsEmpty());
}

TEST_F(QuestLogTest, TheDebugKeyPutsQuest26IntoTheFirstSlot) {
    driver.PressKey(engine::KeyCode::K);
    // The second press must not spill a duplicate into slot 1, which the loop below checks.
    driver.PressKey(engine::KeyCode::K);
    EXPECT_EQ(Slots()[0].quest.questId, 26);
    EXPECT_EQ(Slots()[0].quest.isComplete, 0);
    for (std::size_t i = 1; i < Slots().size(); ++i)
        EXPECT_TRUE(Slots()[i].IsEmpty());
    const QuestObject* definition = Slots()[0].GetQuestObject(*database);
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->questTitle, "The Key");

    questLog->Clear();
    EXPECT_TRUE(Slots()[0].IsEmpty());
    EXPECT_EQ(Slots()[0].GetQuestObject(*database), nullptr);
}

TEST_F(QuestLogTest, TheDebugKeyDoesNothingWithoutQuest26) {
    auto fresh = std::make_shared<ui::QuestDatabaseObject>();
    fresh->questObject = {Definition(3, "Other")};
    // Swapped after the fixture is built, so the key must consult the list's current database when
    // it is pressed.
    ui::QuestScrptList::instance->database = fresh;
    driver.PressKey(engine::KeyCode::K);
    EXPECT_TRUE(Slots()[0].IsEmpty());
}

TEST_F(QuestLogTest, TheDetailsShowTheQuestAndThenItsLastStep) {
    // The order of children matters: the label is child 1 of each line, which is the inner
    // GetChild(1) in the checks below.
    engine::ObjectTemplate taskLine("TaskLine", [](engine::GameObject& line) {
        engine::GameObject::Create("Icon", &line.transform());
        engine::GameObject::Create("Text", &line.transform())->AddComponent<engine::Label>();
    });
    hub->questDetails->questTaskObj = &taskLine;
    hub->questDetailView->questTaskObj = &taskLine;
    auto* panel = driver.Get("Canvas/HUD/Quest").GetComponent<ui::QuestData>();
    driver.PressKey(engine::KeyCode::K);
    panel->HandleTextClick(Slots()[0]);
    EXPECT_TRUE(Shown("Quest/QuestDetails"));
    EXPECT_EQ(Text("Quest/QuestDetails/Title"), "The Key");
    EXPECT_EQ(hub->questDetails->questDesc->shownText(), "Find the <b>key</b>");
    auto& tasks = hub->questDetails->questTaskCont->transform();
    // One line per step, so index 1 is the second step.
    ASSERT_EQ(tasks.childCount(), 2u);
    EXPECT_EQ(tasks.GetChild(1)->GetChild(1)->gameObject().GetComponent<engine::Label>()->text(),
              "Kill");

    hub->questDetails->questDetail->onClick.Invoke();
    EXPECT_TRUE(Shown("Quest/QuestDetailView"));
    // With two steps, the view opens on the last one, "Kill", and not on "Talk".
    EXPECT_EQ(Text("Quest/QuestDetailView/Title"), "Kill");
    EXPECT_EQ(Text("Quest/QuestDetailView/Description"), "Kill three rats");
    auto& viewTasks = hub->questDetailView->questTaskCont->transform();
    EXPECT_EQ(
        viewTasks.GetChild(0)->GetChild(1)->gameObject().GetComponent<engine::Label>()->text(),
        "Nobody");
}

}  // namespace
