/*
 * Feeds scripted replies to the character list screen and checks the slots, badges, previews,
 * equipment and stored choice that result, then the deletion of a character. SelectionTest adds
 * readers for the slots and builders for item definitions, the selection effect and equipment
 * JSON. Definitions and effect have to be set up before OpenCharacters, since loading the scene
 * fills and dresses the slots. DeletionTest starts with the second of two characters chosen and
 * the confirmation open, and tells a reloaded screen from the old one by its address.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "models/assets/default_charset.h"
#include "models/definitions/item_scpt_table.h"
#include "tests/client/frontend/characters/character_fixture.h"

namespace {

using ZOR::Mobile::Enumerators::CharacterClassEnum;
using ZOR::Mobile::GameEntitiesDTM::ItemDatabaseObject;
using ZOR::Mobile::GameEntitiesDTM::ItemObject;
using ZOR::Mobile::GameEntitiesDTM::ItemScptTable;

// The number of slots the tests expect on the screen; a longer list is cut off here.
constexpr int Slots = 4;

class SelectionTest : public fixtures::CharacterScreen {
protected:
    // The index is the position in the order GetComponentsInChildren returns, so adding or moving
    // images inside a slot shifts the badge numbers used below. An index past the end throws.
    engine::Image& SlotImage(int slot, int index) {
        auto images = ui.Get(Slot(slot)).GetComponentsInChildren<engine::Image>(true);
        return *images.at(index);
    }
    // The school badge (4..6) and class badge (7..10) that are enabled.
    std::vector<int> Badges(int slot) {
        // The result is in ascending order, school first. School 0 with a Brawler gives 4 and 7;
        // school 2 with class 8 gives 6 and 10.
        std::vector<int> on;
        for (int i = 4; i <= 10; ++i) {
            if (SlotImage(slot, i).enabled())
                on.push_back(i);
        }
        return on;
    }
    bool SlotShown(int slot) { return ui.Get(Slot(slot)).activeSelf(); }
    // Item definitions the dressing checks entries against.
    void KnownItems() {
        auto* table = engine::GameObject::Create("Items")->AddComponent<ItemScptTable>();
        // The new database holds just the pairs (3, 1) and (4, 2), so any other id in a test
        // counts as unknown.
        table->database = std::make_shared<ItemDatabaseObject>();
        for (auto [mainId, subId] : {std::pair{3, 1}, std::pair{4, 2}}) {
            auto item = std::make_shared<ItemObject>();
            item->data.mainId = mainId;
            item->data.subId = subId;
            table->database->ItemObjects.push_back(item);
        }
    }
    // The constants' selection effect, a marked object.
    void SelectionEffect() {
        engine::Resources::RegisterTemplate(
            "Effects/SelectChar", engine::ObjectTemplate("SelectChar", [](engine::GameObject& o) {
                // The tag is what EffectsUnder counts, so instances are found wherever they hang
                // below the preview.
                o.SetTag("Effect");
            }));
        auto* go = engine::GameObject::Create("DefaultCharset");
        auto* constants = go->AddComponent<ZOR::Mobile::GameModels::DefaultCharset>();
        constants->defaultCharset =
            std::make_shared<ZOR::Mobile::GameModels::DefaultCharsetObject>();
        // Must be the same path as the template registered above, or the effect could not be found
        // by it.
        constants->defaultCharset->psSELECT_CHAR = "Effects/SelectChar";
    }
    int EffectsUnder(int slot) {
        // Gives 0 when the preview is gone. A slot beyond the list throws instead, so the list has
        // to be filled first.
        int count = 0;
        if (auto* preview = List().charGo.at(slot).get())
            preview->ForEachDescendant(
                [&](engine::GameObject& o) { count += o.CompareTag("Effect"); });
        return count;
    }
    // Each id is pasted in right after "MainId":, so it carries the rest of the object with it:
    // 3,"SubId":1 becomes {"Id":{"MainId":3,"SubId":1}}. The word null gives an empty position.
    // The result starts with a comma, which fits the extra text of Entry.
    static std::string Items(const std::vector<std::string>& ids) {
        std::string out = R"(,"EquippedItemsData":[)";
        for (std::size_t i = 0; i < ids.size(); ++i) {
            out += (i ? "," : "") +
                   (ids[i] == "null" ? std::string("null") : R"({"Id":{"MainId":)" + ids[i] + "}}");
        }
        return out + "]";
    }
};

struct ListCase {
    const char* name;
    int count;
    int remain;
};

class ListFillTest : public SelectionTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListFillTest, ShowsOneSlotPerCharacterUpToTheSlots) {
    const auto& c = GetParam();
    std::string entries;
    // The comma goes before each entry but the first, so a count of 0 leaves an empty array.
    for (int i = 0; i < c.count; ++i)
        entries += (i ? "," : "") + Entry("c" + std::to_string(i), 1, 0);
    OpenCharacters(ListBody(c.remain, entries));
    // With six entries the slots 0 to 3 are shown and the other two are only reported, in a single
    // log line checked further down.
    for (int i = 0; i < Slots; ++i)
        EXPECT_EQ(SlotShown(i), i < c.count) << "slot " << i;
    EXPECT_EQ(ui.LabelText("CharacterSelection/SelectionPanel/CreateRemain"),
              "You have (" + std::to_string(c.remain) + ") Remaining Character.");
    // Creating depends on the remaining count alone, not on free slots: six characters with one
    // remaining still leave the button usable.
    EXPECT_EQ(ui.IsInteractable("CharacterSelection/SelectionPanel/CreateButton"), c.remain != 0);
    // Nothing has been chosen yet, so deleting and starting stay off, however many characters
    // there are.
    EXPECT_FALSE(ui.IsInteractable("CharacterSelection/SelectionPanel/DeleteButton"));
    EXPECT_FALSE(ui.IsInteractable("CharacterSelection/SelectionPanel/StartButton"));
    EXPECT_EQ(log.Count("the rest are not shown"), c.count > Slots ? 1u : 0u);
    EXPECT_FALSE(Hub().IsBusy());
    EXPECT_EQ(LastRequest("GET", ListPath).Header("Authorization"), "Bearer AT-secret");
}

INSTANTIATE_TEST_SUITE_P(Counts, ListFillTest,
                         ::testing::Values(ListCase{"None", 0, 0}, ListCase{"Two", 2, 2},
                                           ListCase{"MoreThanSlots", 6, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectionTest, SlotsShowTheEntryAndStandItsPreviewOnThePlaceOfItsGender) {
    OpenCharacters(ListBody(2, Entry("a", 1, 0, R"(,"Experience":250)") + "," +
                                   Entry("b", 4, 1, R"(,"Experience":5000)") + "," +
                                   Entry("c", 8, 2)));
    EXPECT_EQ(ui.LabelText(Slot(0) + "/Name"), "Hero-a");
    EXPECT_EQ(ui.LabelText(Slot(0) + "/Level"), "Lv.7");
    EXPECT_EQ(ui.LabelText(Slot(0) + "/ClassName"), "Sacred Gate/Brawler");
    EXPECT_EQ(ui.LabelText(Slot(1) + "/ClassName"), "Mystic Peak/Archer");
    // 250 points fill a quarter of the bar. On that scale 5000 would be 5, so the second bar must
    // stop at full.
    EXPECT_FLOAT_EQ(ui.FillAmount(Slot(0) + "/ExpBar"), 0.25f);
    EXPECT_FLOAT_EQ(ui.FillAmount(Slot(1) + "/ExpBar"), 1.0f);
    EXPECT_EQ(Badges(0), (std::vector<int>{4, 7}));
    EXPECT_EQ(Badges(1), (std::vector<int>{5, 9}));
    EXPECT_EQ(Badges(2), (std::vector<int>{6, 10}));
    // A Brawler on the male place, an Archer on the female one.
    EXPECT_EQ(List().charGo[0]->transform().parent(), List()._characterSpawnAreaMale[0].get());
    // The place is numbered by slot, not counted per gender: the Archer is the first female here
    // but stands on female place 1, because it fills slot 1.
    EXPECT_EQ(List().charGo[1]->transform().parent(), List()._characterSpawnAreaFemale[1].get());
    EXPECT_EQ(List().charGo[0]->name(), "Characters/SelectMale(Clone)");
    EXPECT_EQ(List().charGo[1]->name(), "Characters/SelectFemale(Clone)");
    auto* look = Look(0);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->charClass, CharacterClassEnum::BrawlerMale);
    // The values written by Entry: hair type 2, face type 1 and hair colour 3.
    EXPECT_EQ(look->hair, 2);
    EXPECT_EQ(look->face, 1);
    EXPECT_EQ(look->hairColour, 3);
    EXPECT_TRUE(look->baseShown);
    auto* animator = List().charGo[0]->GetComponent<engine::Animator>();
    EXPECT_TRUE(animator->HasController());
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
}

// Neither class 3 nor school 9 is one the screen knows. The slot is still shown, with the third
// school badge and no class badge, and the preview goes to the female place without an animator
// controller. One log line names the entry.
TEST_F(SelectionTest, AnOddClassOrSchoolTakesTheGracefulPathAndTheListGoesOn) {
    OpenCharacters(ListBody(1, Entry("odd", 3, 9) + "," + Entry("next", 2, 1)));
    EXPECT_TRUE(SlotShown(0));
    EXPECT_EQ(Badges(0), std::vector<int>{6});  // no class badge
    EXPECT_EQ(List().charGo[0]->transform().parent(), List()._characterSpawnAreaFemale[0].get());
    EXPECT_FALSE(List().charGo[0]->GetComponent<engine::Animator>()->HasController());
    EXPECT_EQ(log.Count("Character 'odd'"), 1u);
    // The entry after it is filled as usual.
    EXPECT_TRUE(SlotShown(1));
    EXPECT_EQ(ui.LabelText(Slot(1) + "/ClassName"), "Mystic Peak/Swordsman");
    EXPECT_EQ(Badges(1), (std::vector<int>{5, 8}));
}

TEST_F(SelectionTest, AnAbsentEntryLeavesItsSlotHiddenAndNamesShowAsWritten) {
    std::string entry = Entry("x", 1, 0);
    // Six is the length of Hero-x, so only the name inside the quotes is exchanged.
    entry.replace(entry.find("Hero-x"), 6, "<b>Bold</b>");
    OpenCharacters(ListBody(1, "null," + entry));
    // The null entry keeps its place in the count: the character after it goes to slot 1 and does
    // not move up.
    EXPECT_FALSE(SlotShown(0));
    EXPECT_TRUE(SlotShown(1));
    EXPECT_EQ(ui.LabelText(Slot(1) + "/Name"), "<b>Bold</b>");
}

// One equipment list and what the look should be told about it. The valid flags cover only the
// positions that are dressed, so there are seven even when nine items are given.
struct DressCase {
    const char* name;
    std::vector<std::string> items;
    std::vector<bool> valid;  // per dressed position
    bool weapon;
};

class DressTest : public SelectionTest, public ::testing::WithParamInterface<DressCase> {};

TEST_P(DressTest, DressesTheFirstSevenPositionsWithKnownItemsOnly) {
    const auto& c = GetParam();
    // Comes before the scene is opened, because the entries are checked against the table while
    // the list is being dressed.
    KnownItems();
    OpenCharacters(ListBody(1, Entry("a", 1, 0, Items(c.items))));
    auto* look = Look(0);
    ASSERT_NE(look, nullptr);
    // Has to be an assertion that stops the test, as the loop below indexes the recorded calls by
    // this size.
    ASSERT_EQ(look->equipped.size(), c.valid.size());
    for (std::size_t k = 0; k < c.valid.size(); ++k) {
        // One call per position in rising order, including the empty ones, which are passed on as
        // not valid.
        EXPECT_EQ(look->equipped[k].index, static_cast<int>(k));
        EXPECT_EQ(look->equipped[k].valid, c.valid[k]) << "position " << k;
    }
    // Shows that the look was really told about the weapon, so a false in the next check is a
    // reported value and not just the default.
    EXPECT_TRUE(look->hasWeaponSet);
    // In the first case position 1 holds the known item (4, 2) and a weapon is expected; in the
    // second that position is null and none is.
    EXPECT_EQ(look->hasWeapon, c.weapon);
    EXPECT_EQ(log.Count("equipped entries; the first 7 are used"), c.items.size() > 7 ? 1u : 0u);
}

// Item ids as {"MainId": m, "SubId": s}; (3, 1) and (4, 2) are known.
INSTANTIATE_TEST_SUITE_P(
    Entries, DressTest,
    ::testing::Values(DressCase{"SevenWithAWeapon",
                                {R"(3,"SubId":1)", R"(4,"SubId":2)", "null", R"(9,"SubId":9)",
                                 R"(65535,"SubId":65535)", R"(3,"SubId":1)", "null"},
                                {true, true, false, false, false, true, false},
                                true},
                      DressCase{"NineWithoutAWeapon",
                                {R"(3,"SubId":1)", "null", "null", "null", "null", "null", "null",
                                 R"(3,"SubId":1)", R"(3,"SubId":1)"},
                                {true, false, false, false, false, false, false},
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectionTest, SelectingKeepsTheEffectOnTheLastChoiceAndStoresIt) {
    KnownItems();
    SelectionEffect();
    // The first character has no equipment and the second a known item in position 1, so the two
    // choices lead to different idle animations.
    OpenCharacters(ListBody(
        1, Entry("a", 1, 0) + "," +
               Entry("b", 4, 2,
                     Items({"null", R"(4,"SubId":2)"}) + R"(,"SavePosX":1.5,"StarGate":2)")));
    ui.Tap(Slot(0));
    EXPECT_TRUE(ui.IsInteractable("CharacterSelection/SelectionPanel/DeleteButton"));
    EXPECT_TRUE(ui.IsInteractable("CharacterSelection/SelectionPanel/StartButton"));
    EXPECT_EQ(Chosen().m_id, "a");
    // With nothing equipped the plain idle is used; the Archer below gets the bow idle because of
    // its item.
    EXPECT_TRUE(List().charGo[0]->GetComponent<engine::Animator>()->GetBool("idleNoWeapon"));
    EXPECT_EQ(EffectsUnder(0), 1);

    ui.Tap(Slot(1));
    stepper.Step();  // the replaced effect goes at the end of the frame
    EXPECT_EQ(EffectsUnder(0), 0);
    EXPECT_EQ(EffectsUnder(1), 1);
    EXPECT_TRUE(List().charGo[1]->GetComponent<engine::Animator>()->GetBool("BOWidleWithWeapon"));
    // The choice is handed to the login manager, the deletion manager and the selection asset, and
    // the three must agree, or starting and deleting would act on different characters.
    EXPECT_EQ(Login().selectedCharacterID, "b");
    EXPECT_EQ(Deletion().selectedCharacterID, "b");
    EXPECT_EQ(Deletion().selectedIndex, 1);
    EXPECT_EQ(Chosen().m_id, "b");
    EXPECT_EQ(Chosen().m_userId, "u-1");
    EXPECT_EQ(Chosen().m_charClass, CharacterClassEnum::ArcherFemale);
    EXPECT_EQ(Chosen().m_school, 2);
    EXPECT_EQ(Chosen().m_lastMap, 5);
    EXPECT_EQ(Chosen().m_gateId, 2);
    EXPECT_FLOAT_EQ(Chosen().m_position.x, 1.5f);
    ASSERT_TRUE(Chosen().m_charData);
    EXPECT_EQ(Chosen().m_charData->Name, "Hero-b");
    ASSERT_TRUE(Chosen().m_charEquipped);
    // The null entry is kept in the stored equipment, so the list has two elements and the
    // positions stay right.
    EXPECT_EQ(Chosen().m_charEquipped->size(), 2u);

    // The same choice again changes nothing.
    const auto equippedCalls = Look(1)->equipped.size();
    // A mark that storing the character again would overwrite with its real name, so it reveals a
    // repeated selection.
    Chosen().m_name = "untouched";
    ui.Tap(Slot(1));
    stepper.Step();
    EXPECT_EQ(EffectsUnder(1), 1);
    EXPECT_EQ(Look(1)->equipped.size(), equippedCalls);
    EXPECT_EQ(Chosen().m_name, "untouched");
}

// A reply and the message it should lead to. The name is used as the test's suffix.
struct ProblemCase {
    const char* name;
    int status;
    const char* body;
    const char* shown;
};

class ListProblemTest : public SelectionTest, public ::testing::WithParamInterface<ProblemCase> {};

TEST_P(ListProblemTest, ClearsTheBusyIndicatorAndShowsWhatWentWrong) {
    const auto& c = GetParam();
    // The wait inside already needs the busy state to end, so a failed reply that left it on would
    // stop there.
    OpenCharacters(c.body, c.status);
    EXPECT_FALSE(Hub().IsBusy());
    EXPECT_FALSE(SlotShown(0));
    EXPECT_EQ(Message(), c.shown);
    EXPECT_TRUE(MessageShown());
    // The message must be gone after a little over three seconds.
    stepper.StepSeconds(3.1);
    EXPECT_FALSE(MessageShown());
}

// A readable error is shown as sent, whatever the status. A page that is not JSON and a successful
// reply without data both fall back to the same general text.
INSTANTIATE_TEST_SUITE_P(
    Replies, ListProblemTest,
    ::testing::Values(
        ProblemCase{"ServerError", 500, R"({"success":false,"error":["Server down"]})",
                    "Server down"},
        ProblemCase{"ServerErrorPage", 500, "<html>oops</html>", "Undefined Status Code!"},
        ProblemCase{"Unauthorized", 401, R"({"success":false,"error":["Token expired"]})",
                    "Token expired"},
        ProblemCase{"NoData", 200, R"({"success":true})", "Undefined Status Code!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectionTest, AListThatNeverArrivesClearsTheBusyIndicator) {
    // Shortened so that a request which is not answered gives up soon.
    frontend::RestWebClient::timeoutSeconds = 2;
    auto reply = Answer(200, "");
    reply.behaviour = standins::AccountApiStandin::Behaviour::Close;
    api.Script("GET", ListPath, reply);
    // The steps of OpenCharacters are repeated here, because that helper would script a normal
    // answer for the list.
    Manager().LoadMultipleScene({"CharacterSelection"}, {"ClientLoginTemp"});
    ASSERT_TRUE(
        stepper.StepUntil([] { return engine::SceneManager::IsLoaded("CharacterSelection"); }));
    WaitForRequests("GET", ListPath, 1);
    ASSERT_TRUE(stepper.StepUntilWithin([&] { return !Hub().IsBusy(); }));
    EXPECT_EQ(Message(), "There is a problem while connecting to the server.");
}

class DeletionTest : public SelectionTest {
protected:
    // Chooses c-2 in slot 1 and leaves the confirmation open, so each test only has to press one
    // of its buttons.
    void OpenAndChoose() {
        OpenCharacters(ListBody(1, Entry("c-1", 1, 0) + "," + Entry("c-2", 2, 1)));
        ui.Tap(Slot(1));
        ui.Tap("CharacterSelection/SelectionPanel/DeleteButton");
        ASSERT_TRUE(Shown("CharacterSelection/Dialog"));
    }
};

TEST_F(DeletionTest, NoKeepsEverything) {
    OpenAndChoose();
    auto* before = &Hub();
    ui.Tap("CharacterSelection/Dialog/Close");
    stepper.StepFrames(5);
    // The same address means the scene was not reloaded, and the choice below is still in place.
    EXPECT_EQ(&Hub(), before);
    EXPECT_EQ(Chosen().m_id, "c-2");
    EXPECT_EQ(api.RequestCount("POST", "/api/characters/delete/c-2"), 0u);
}

TEST_F(DeletionTest, YesReloadsAtOnceAndTheReplyStillShowsItsTextAndRefreshesTheList) {
    OpenAndChoose();
    auto* before = &Hub();
    api.Script("POST", "/api/characters/delete/c-2", Answer(200, R"({"data":"gone"})"));
    ui.Tap("CharacterSelection/Dialog/Continue");
    // Read straight after the tap, before the reply has been waited for: the choice is dropped at
    // once, so it cannot point to a character that is being deleted.
    EXPECT_TRUE(Chosen().m_id.empty());
    WaitForRequests("POST", "/api/characters/delete/c-2", 1);
    // The id is sent both in the path and in the body.
    EXPECT_EQ(LastRequest("POST", "/api/characters/delete/c-2").body, R"({"id":"c-2"})");
    // Both conditions are needed together: the text has to appear on the new screen, although the
    // old one sent the request.
    ASSERT_TRUE(stepper.StepUntilWithin([&] {
        return frontend::CharacterSelectionInstance::instance.get() != before &&
               Message() == "Delete Success";
    }));
    EXPECT_TRUE(MessageShown());
    // The reloaded screen's own fetch, then the refresh after the reply.
    WaitForList(3);
    // The refresh shows the list once: one preview per place, one listener per slot.
    for (const auto& place : List()._characterSpawnAreaMale)
        EXPECT_LE(place->childCount(), 1u);
    EXPECT_EQ(List().charGo[0]->transform().parent(), List()._characterSpawnAreaMale[0].get());
    // A second listener would run the selection twice for one tap.
    EXPECT_EQ(ui.Get(Slot(0)).GetComponent<engine::Button>()->onClick.listenerCount(), 1u);
    EXPECT_FALSE(log.Contains("AT-secret"));
}

TEST_F(DeletionTest, TheReloadDoesNotWaitForTheReply) {
    OpenAndChoose();
    auto* before = &Hub();
    auto silent = Answer(200, "");
    silent.behaviour = standins::AccountApiStandin::Behaviour::Silent;
    api.Script("POST", "/api/characters/delete/c-2", silent);
    ui.Tap("CharacterSelection/Dialog/Continue");
    ASSERT_TRUE(stepper.StepUntil([&] {
        return frontend::CharacterSelectionInstance::instance.get() != nullptr &&
               frontend::CharacterSelectionInstance::instance.get() != before;
    }));
    // Only two requests are expected, for the opening and the reload; the third one belongs to a
    // reply, and here there is none.
    WaitForList(2);
    EXPECT_TRUE(SlotShown(0));
    EXPECT_FALSE(MessageShown());
}

TEST_F(DeletionTest, ARefusalShowsTheFirstError) {
    OpenAndChoose();
    api.Script("POST", "/api/characters/delete/c-2",
               Answer(400, R"({"success":false,"error":["Not yours","Second"]})"));
    ui.Tap("CharacterSelection/Dialog/Continue");
    // The reply carries two errors and only the first may be shown.
    ASSERT_TRUE(stepper.StepUntilWithin([&] { return Message() == "Not yours"; }));
    // The refreshed list clears the busy indicator again.
    ASSERT_TRUE(stepper.StepUntilWithin([&] { return !Hub().IsBusy(); }));
    // Checked again after the refresh, which must not wipe the message while it fills the list.
    EXPECT_EQ(Message(), "Not yours");
}

}  // namespace
