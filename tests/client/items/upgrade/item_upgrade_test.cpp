/*
 * Checks when the upgrade window lets an item be ground and what it then sends. The fixture
 * defines blades, refines and grade limits, and Load puts an item in upgrade slot 0 and a refine
 * in slot 1. Pressing Grind, or calling OnGrindItem directly, either refuses, usually with a chat
 * line, or starts the ritual effect. The grinding request leaves only when that ritual ends, so
 * the timing tests step the clock around that moment. Registering items and leaving the window
 * send their own requests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "models/assets/default_charset.h"
#include "protocol/messages/messages.h"
#include "tests/client/items/trade/item_windows_fixture.h"

namespace {

using namespace ZOR::Mobile::Server::Shared::Models::Responses;
using namespace ZOR::Mobile::Server::Shared::Models::Requests;
using namespace ZOR::Mobile::Server::Shared::Enums::ResponseStatuses;
using ZOR::Mobile::Enumerators::GrindingLevelEnum;
using ZOR::Mobile::Enumerators::GrindingTypeEnum;

// Items: a top-level blade, a plain blade, a blade that cannot be upgraded; refines by type and
// level; and a potion.
constexpr int Blade = 10, PlainBlade = 11, FixedBlade = 12;
// Three levels of the damage refine, plus a fire refine that is held to the separate resistance
// limit.
constexpr int DamageNormal = 20, DamageHigh = 21, DamageTop = 22, FireTop = 23;
constexpr int Potion = fixtures::Items::Potion;

class UpgradeWindow : public fixtures::ItemWindows {
protected:
    UpgradeWindow() {
        charset = services->AddComponent<ZOR::Mobile::GameModels::DefaultCharset>();
        charset->defaultCharset = std::make_shared<ZOR::Mobile::GameModels::DefaultCharsetObject>();
        // The limit for damage grades; the next line holds the lower one for resistances. At grade
        // 10 a fire refine is refused, while damage can still go on to 12.
        charset->defaultCharset->gradeMax = 12;
        charset->defaultCharset->gradeMaxRegi = 10;
        // Refines needed per attempt from grade 9 on, indexed by grade less 9: grade 9 takes 2,
        // grade 10 takes 3 and grade 11 takes 4.
        charset->defaultCharset->useGradeNum = {2, 3, 4};
        auto& defs = table->database->ItemObjects;
        // The second number is the remodel count; 0 makes FixedBlade impossible to upgrade.
        const std::pair<int, std::uint16_t> blades[] = {
            {Blade, 5}, {PlainBlade, 5}, {FixedBlade, 0}};
        for (auto [id, remodel] : blades) {
            auto blade = Define(id, ItemTypeEnum::WearableItem, false, 1);
            blade->upgradeSettings.remodelCount = remodel;
            // Only Blade has the top level. PlainBlade is the same but for this, which is why a
            // top refine is refused on it at grade 9.
            blade->upgradeSettings.levelEnum = id == Blade
                                                   ? GrindingLevelEnum::EMGRINDING_LEVEL_TOP
                                                   : GrindingLevelEnum::EMGRINDING_LEVEL_NORMAL;
            defs.push_back(blade);
        }
        const std::tuple<int, GrindingTypeEnum, GrindingLevelEnum> refines[] = {
            {DamageNormal, GrindingTypeEnum::EMGRINDING_DAMAGE,
             GrindingLevelEnum::EMGRINDING_LEVEL_NORMAL},
            {DamageHigh, GrindingTypeEnum::EMGRINDING_DAMAGE,
             GrindingLevelEnum::EMGRINDING_LEVEL_HIGH},
            {DamageTop, GrindingTypeEnum::EMGRINDING_DAMAGE,
             GrindingLevelEnum::EMGRINDING_LEVEL_TOP},
            {FireTop, GrindingTypeEnum::EMGRINDING_RESIST_FIRE,
             GrindingLevelEnum::EMGRINDING_LEVEL_TOP},
        };
        for (auto [id, type, level] : refines) {
            auto refine = Define(id, ItemTypeEnum::Refines, true, 100);
            refine->upgradeSettings.typeEnum = type;
            refine->upgradeSettings.levelEnum = level;
            // Entries are appended while the ids jump from 12 to 20, so in this list a position
            // can't be taken for the id less one.
            defs.push_back(refine);
        }
        // OnGrindItem checks nothing while the window is hidden, so without this every rule would
        // seem to pass in silence.
        hub->upgradeItem->SetEnabled(true);
    }

    // The server's slot updates fill the upgrade window.
    void Load(std::optional<int> item, int grade, std::optional<int> refine, int stack) {
        // An item or refine that isn't given leaves its slot empty. The grade goes into both
        // damage and fire resistance, so one number serves whichever type the refine raises.
        auto& slots = holder->itemUpgrade->GetSlots();
        if (item) {
            Put(*holder->itemUpgrade, 0, *item);
            slots[0].item.ItemInfo->Damage = static_cast<std::uint8_t>(grade);
            slots[0].item.ItemInfo->ResistanceFire = static_cast<std::uint8_t>(grade);
        }
        if (refine)
            Put(*holder->itemUpgrade, 1, *refine, stack);
    }
    // The effect object is active while the ritual runs, so this also turns false again after the
    // ritual has ended or been stopped.
    bool RitualStarted() const {
        return driver.Find("Canvas/HUD/UpgradeItem/RitualEffect")->activeSelf();
    }
    // Counts grinding requests alone, whatever else was sent, so a test can tell none, one and a
    // repeated one apart.
    std::size_t Grinds() const {
        std::size_t count = 0;
        for (const auto& sent : sink->sent)
            count += dynamic_cast<const PlayerGrindingRequest*>(sent.get()) != nullptr;
        return count;
    }

    ZOR::Mobile::GameModels::DefaultCharset* charset = nullptr;
};

struct GradeRow {
    const char* name;
    // Nothing leaves slot 0 empty; the refine below does the same for slot 1.
    std::optional<int> item;
    int grade;
    std::optional<int> refine;
    int stack;
    // Nothing: the ritual starts; an empty text: refused silently.
    std::optional<std::string> refusal;
};

class UpgradeRules : public UpgradeWindow, public ::testing::WithParamInterface<GradeRow> {};

TEST_P(UpgradeRules, GradesRefinesAndStacksDecide) {
    const GradeRow& row = GetParam();
    Load(row.item, row.grade, row.refine, row.stack);
    driver.Tap("Canvas/HUD/UpgradeItem/Grind");
    EXPECT_EQ(RitualStarted(), !row.refusal.has_value());
    // A started ritual and a silent refusal both leave the chat empty; the check above is what
    // tells them apart.
    if (!row.refusal || row.refusal->empty()) {
        EXPECT_TRUE(chat->lines.empty());
        return;
    }
    // Compares the whole list, so a second refusal line would fail as well.
    EXPECT_EQ(chat->lines,
              std::vector<std::string>{"bubble 65535 [] " + *row.refusal + "|DISABLE"});
    EXPECT_EQ(driver.LabelText("Canvas/HUD/MessageFeedback"), *row.refusal);
}

const char* const NeedHigh = "High level upgrade potion is require to upgrade further.";
const char* const NeedTop = "Need highest polishing item for upgrade this grade.";

// The rows sit on both sides of each boundary. A normal refine works at grade 3 but not at 4, and
// a high one at 8 but not at 9, however many there are. From 9 on the stack counts too: at grade
// 11 the table asks for 4, so 4 pass and 3 are refused.
INSTANTIATE_TEST_SUITE_P(
    Rows, UpgradeRules,
    ::testing::Values(
        GradeRow{"NoItem", std::nullopt, 0, DamageNormal, 1, "Upgrade item/refines is missing!"},
        GradeRow{"NoRefine", Blade, 0, std::nullopt, 1, "Upgrade item/refines is missing!"},
        GradeRow{"RefineOfAnotherType", Blade, 0, Potion, 1, ""},
        GradeRow{"NotWearable", Potion, 0, DamageNormal, 1, "Unable to upgrade this item."},
        GradeRow{"NoRemodel", FixedBlade, 0, DamageNormal, 1, "Unable to upgrade this item."},
        GradeRow{"Grade3Normal", Blade, 3, DamageNormal, 1, std::nullopt},
        GradeRow{"Grade4Normal", Blade, 4, DamageNormal, 1, NeedHigh},
        GradeRow{"Grade8High", Blade, 8, DamageHigh, 1, std::nullopt},
        GradeRow{"Grade9High", Blade, 9, DamageHigh, 5, NeedTop},
        GradeRow{"Grade9TopOnAPlainItem", PlainBlade, 9, DamageTop, 5,
                 "Can't upgrade to next grade by using this upgrade potion."},
        GradeRow{"Grade9TopEnoughRefines", Blade, 9, DamageTop, 2, std::nullopt},
        GradeRow{"Grade9TopOneRefineShort", Blade, 9, DamageTop, 1,
                 "Need '2' polishing item for upgrade this weapon"},
        GradeRow{"Grade11TableEnd", Blade, 11, DamageTop, 4, std::nullopt},
        GradeRow{"Grade11OneShort", Blade, 11, DamageTop, 3,
                 "Need '4' polishing item for upgrade this weapon"},
        GradeRow{"DamageAtItsLimit", Blade, 12, DamageTop, 9,
                 "The item cannot be upgraded anymore."},
        GradeRow{"FireAtItsLimit", Blade, 10, FireTop, 9, "The item cannot be upgraded anymore."},
        GradeRow{"FireBelowItsLimit", Blade, 9, FireTop, 2, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Raising the limit to 14 lets grade 12 get past the limit check. Its table index would be 12 - 9
// = 3, beyond the three entries, and the upgrade is refused. The stack of 50 rules out a shortage
// as the reason.
TEST_F(UpgradeWindow, AGradeBeyondTheRefineTableIsRefused) {
    charset->defaultCharset->gradeMax = 14;
    Load(Blade, 12, DamageTop, 50);
    upgradeWindow->OnGrindItem();
    EXPECT_FALSE(RitualStarted());
    EXPECT_EQ(chat->lines.back(), "bubble 65535 [] Unable to upgrade this item.|DISABLE");
}

// Both slots are empty, which in a visible window gives the message about missing items; silence
// shows that the hidden window is noticed first.
TEST_F(UpgradeWindow, NothingIsCheckedWhileTheWindowIsHidden) {
    hub->upgradeItem->SetEnabled(false);
    Load(std::nullopt, 0, std::nullopt, 0);
    upgradeWindow->OnGrindItem();
    EXPECT_TRUE(chat->lines.empty());
}

// Covers one whole run: Grind is blocked during the ritual, a single request goes out at the end,
// and the server's result frees the button and shows a label that fades.
TEST_F(UpgradeWindow, TheRitualAsksToGrindOnceAtItsEnd) {
    Load(Blade, 1, DamageNormal, 1);
    driver.Tap("Canvas/HUD/UpgradeItem/Grind");
    ASSERT_TRUE(RitualStarted());
    stepper.Step();
    EXPECT_FALSE(driver.IsInteractable("Canvas/HUD/UpgradeItem/Grind"));
    // Grow 1 s, two turns of 1 s, three blinks of 1 s, shrink 1 s, then half a second.
    stepper.StepSeconds(7.2);
    // The phases add up to 1 + 2 + 3 + 1 + 0.5 = 7.5 s. At about 7.2 s nothing may have been sent,
    // at about 7.9 s exactly one request has, and five more seconds add none.
    EXPECT_EQ(Grinds(), 0u);
    stepper.StepSeconds(0.7);
    EXPECT_EQ(Grinds(), 1u);
    stepper.StepSeconds(5.0);
    EXPECT_EQ(Grinds(), 1u);

    PlayerGrindingResponse result;
    result.GrindingResultEnum = ItemGrindingResultEnum::EMGRINDING_SUCCEED;
    Feed(result);
    EXPECT_TRUE(driver.IsShown("Canvas/HUD/UpgradeItem/Success"));
    EXPECT_FALSE(driver.IsShown("Canvas/HUD/UpgradeItem/Fail"));
    EXPECT_TRUE(driver.IsInteractable("Canvas/HUD/UpgradeItem/Grind"));
    // The label is still shown but already partly transparent after 2.2 s, and gone by 2.7 s.
    stepper.StepSeconds(2.2);
    EXPECT_TRUE(driver.IsShown("Canvas/HUD/UpgradeItem/Success"));
    EXPECT_LT(driver.Get("Canvas/HUD/UpgradeItem/Success").GetComponent<engine::Label>()->color.a,
              1.0f);
    stepper.StepSeconds(0.5);
    EXPECT_FALSE(driver.IsShown("Canvas/HUD/UpgradeItem/Success"));
    EXPECT_FALSE(RitualStarted());
}

// With the toggle on, two frames are enough for the request, instead of the ritual's 7.5 s.
TEST_F(UpgradeWindow, SkippingTheAnimationAsksAtOnce) {
    driver.Get("Canvas/HUD/UpgradeItem/SkipAnimation")
        .GetComponent<engine::Toggle>()
        ->SetIsOnWithoutNotify(true);
    Load(Blade, 1, DamageNormal, 1);
    upgradeWindow->OnGrindItem();
    stepper.StepFrames(2);
    EXPECT_EQ(Grinds(), 1u);
}

// The effect is switched off at 6.8 s, shortly before the request is due at 7.5 s. The wait
// afterwards goes well past that time, so a request that was merely late would be caught.
TEST_F(UpgradeWindow, AStoppedRitualAsksForNothing) {
    Load(Blade, 1, DamageNormal, 1);
    upgradeWindow->OnGrindItem();
    stepper.StepSeconds(6.8);
    driver.Get("Canvas/HUD/UpgradeItem/RitualEffect").SetActive(false);
    stepper.StepSeconds(5.0);
    EXPECT_EQ(Grinds(), 0u);
}

// The button is blocked by hand, as it is during a ritual; leaving must unblock it, or it would
// still be blocked on the next visit.
TEST_F(UpgradeWindow, LeavingCancelsAndFreesTheGrindButton) {
    upgradeWindow->grindButton->SetInteractable(false);
    driver.Tap("Canvas/HUD/UpgradeItem/Exit");
    EXPECT_NE(sink->Only<PlayerGrindingCancelRequest>(), nullptr);
    EXPECT_TRUE(upgradeWindow->grindButton->interactable());
}

// The index sent is the inventory slot, 4 or 6, not the place in the upgrade window. The kind
// tells the server which of the two places is meant.
TEST_F(UpgradeWindow, RegisteringNamesTheInventorySlotAndTheKind) {
    auto& blade = Put(*holder->inventory, 4, Blade);
    auto& refine = Put(*holder->inventory, 6, DamageTop, 3);
    auto& upgrade = holder->itemUpgrade->GetSlots();
    upgradeWindow->GrindingRegisterItem(blade, upgrade[0]);
    upgradeWindow->GrindingRegisterItem(refine, upgrade[1]);
    ASSERT_EQ(sink->sent.size(), 2u);
    const auto* first = sink->At<PlayerGrindingRegisterItemRequest>(0);
    const auto* second = sink->At<PlayerGrindingRegisterItemRequest>(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->Index, 4);
    EXPECT_EQ(first->ItemGrindingEnum, ItemGrindingEnum::WEARABLE);
    EXPECT_EQ(second->Index, 6);
    EXPECT_EQ(second->ItemGrindingEnum, ItemGrindingEnum::REFINES);
}

// Each case has a single blocking window, switched off again before the next, so the later
// refusals come from the slots alone. The one check at the end covers all the calls.
TEST_F(UpgradeWindow, RegisteringIsRefusedWhileTradingOrAtTheLockerAndForOtherSlots) {
    auto& blade = Put(*holder->inventory, 4, Blade);
    auto& target = holder->itemUpgrade->GetSlots()[0];
    hub->trade->SetEnabled(true);
    upgradeWindow->GrindingRegisterItem(blade, target);
    hub->trade->SetEnabled(false);
    lockerWindow->locker->SetEnabled(true);
    upgradeWindow->GrindingRegisterItem(blade, target);
    lockerWindow->locker->SetEnabled(false);
    upgradeWindow->GrindingRegisterItem(holder->inventory->GetSlots()[5], target);  // empty
    // The last three calls use wrong slots: a target in the inventory, a target in the trade box,
    // and a source that is in the upgrade window, and empty, instead of in the inventory.
    upgradeWindow->GrindingRegisterItem(blade, blade);
    upgradeWindow->GrindingRegisterItem(blade, holder->inventoryTrade->GetSlots()[0]);
    upgradeWindow->GrindingRegisterItem(target, holder->itemUpgrade->GetSlots()[1]);
    EXPECT_TRUE(sink->sent.empty());
}

}  // namespace
