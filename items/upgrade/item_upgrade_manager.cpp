/*
 * Handles the upgrade window's input: a dropped item or refine becomes a register request, and a
 * tap on the grind button is judged by the grade rules before the ritual object is switched on.
 * OnGrindItem reads both upgrade slots and the game constants and passes them to GrindRefusal,
 * which answers with nothing, a message or an empty text. The grind request itself is not sent
 * here but by the effect on the ritual object. Leaving the window sends a cancel request instead.
 */
#include "items/upgrade/item_upgrade_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "items/containers/instance_container.h"
#include "items/containers/request_sink.h"
#include "items/locker/i_locker_storage_manager.h"
#include "models/assets/default_charset.h"
#include "protocol/messages/message_texts.h"
#include "protocol/messages/requests/grinding_requests.h"
#include "ui/chat/system_line.h"
#include "ui/hud/ui_hud_functions.h"

namespace items {

using ZOR::Mobile::Enumerators::GrindingLevelEnum;
using ZOR::Mobile::Enumerators::GrindingTypeEnum;
using ZOR::Mobile::Enumerators::ItemTypeEnum;
using ZOR::Mobile::Server::Shared::Enums::ResponseStatuses::ItemGrindingEnum;
namespace Requests = ZOR::Mobile::Server::Shared::Models::Requests;

namespace {

constexpr std::string_view Missing = "Upgrade item/refines is missing!";
constexpr std::string_view Ungradable = "Unable to upgrade this item.";
constexpr std::string_view AtLimit = "The item cannot be upgraded anymore.";
constexpr std::string_view NeedTopRefine = "Need highest polishing item for upgrade this grade.";
constexpr std::string_view NeedHighRefine =
    "High level upgrade potion is require to upgrade further.";
constexpr std::string_view NeedTopItem =
    "Can't upgrade to next grade by using this upgrade potion.";
constexpr std::string_view NeedRefines = "Need '{0}' polishing item for upgrade this weapon";
// Grades from here need a top refine, a top item and a number of refines from the table.
constexpr int FirstTableGrade = 9;
// Grades below this take any refine.
constexpr int FirstHighGrade = 4;
// Slot 0 of the upgrade container holds the item to improve, slot 1 the refine.
constexpr std::int32_t RefineSlot = 1;

bool IsUpgradeSlot(const InventorySlot& slot) {
    return slot.containerType == InterfaceType::ItemUpgrade;
}

}  // namespace

void ItemUpgradeManager::Awake() {
    if (Instance && Instance.get() != this)
        return;
    Instance = this;
    IItemUpgradeManager::Instance.Set(this);
    // Both handlers resolve this Ref when tapped and do nothing if it no longer leads to a
    // manager.
    const engine::Ref<ItemUpgradeManager> self(this);
    if (engine::Button* b = grindButton.get()) {
        b->onClick.AddListener([self] {
            if (ItemUpgradeManager* m = self.get())
                m->OnGrindItem();
        });
    }
    if (engine::Button* b = grindExitButton.get()) {
        b->onClick.AddListener([self] {
            if (ItemUpgradeManager* m = self.get())
                m->OnGrindItemExit();
        });
    }
}

void ItemUpgradeManager::GrindingRegisterItem(InventorySlot& source, InventorySlot& target) {
    const ui::UIHUDFunctions* hub = ui::UIHUDFunctions::Instance.get();
    // All of these cases are dropped without a message: an open trade or locker, a slot dropped
    // onto itself, an empty source, and a pair that may not be exchanged.
    if ((hub && hub->IsTradeOpen()) || ILockerStorageManager::LockerOpen() || &source == &target ||
        source.BothHalvesEmpty() || !CanExchange(source, target))
        return;
    if (source.containerType != InterfaceType::Inventory || !IsUpgradeSlot(target))
        return;
    Requests::PlayerGrindingRegisterItemRequest request;
    // The index sent is that of the inventory slot. The target slot only decides the kind: slot 1
    // registers a refine, any other upgrade slot a wearable. Whether the item's type really fits
    // is judged later, by GrindRefusal.
    request.Index = static_cast<std::uint16_t>(std::clamp<std::int32_t>(source.index, 0, 0xFFFF));
    request.ItemGrindingEnum =
        target.index == RefineSlot ? ItemGrindingEnum::REFINES : ItemGrindingEnum::WEARABLE;
    SendRequest(request);
}

std::optional<std::string> ItemUpgradeManager::GrindRefusal(
    const InventorySlot& item, const InventorySlot& refine,
    const ZOR::Mobile::GameModels::DefaultCharsetObject& constants) {
    return GrindRefusal(item.GetItemObject(), item.item.ItemInfo.get(), refine.GetItemObject(),
                        refine.item.ItemInfo.get(), constants);
}

std::optional<std::uint16_t> ItemUpgradeManager::RefinesNeeded(
    int grade, const ZOR::Mobile::GameModels::DefaultCharsetObject& constants) {
    // This return also keeps the subtraction below from going negative before the cast to an
    // unsigned type.
    if (grade < FirstTableGrade)
        return 1;
    // The table starts at grade 9, so grade 9 reads row 0 and grade 11 reads row 2. A grade beyond
    // the last row gives none, which GrindRefusal turns into a refusal.
    const auto row = static_cast<std::size_t>(grade - FirstTableGrade);
    if (row >= constants.useGradeNum.size())
        return std::nullopt;
    return constants.useGradeNum[row];
}

std::optional<std::string> ItemUpgradeManager::GrindRefusal(
    const InventorySlot::ItemObject* itemDefinition,
    const ZOR::Mobile::GameModels::Item::ItemInfo* itemInstance,
    const InventorySlot::ItemObject* refineDefinition,
    const ZOR::Mobile::GameModels::Item::ItemInfo* refineInstance,
    const ZOR::Mobile::GameModels::DefaultCharsetObject& constants) {
    if (!itemDefinition || !refineDefinition)
        return std::string(Missing);
    // The empty text still stops the grind, but OnGrindItem shows no line for it.
    if (refineDefinition->type != ItemTypeEnum::Refines)
        return std::string();
    if (itemDefinition->type != ItemTypeEnum::WearableItem ||
        itemDefinition->upgradeSettings.remodelCount == 0)
        return std::string(Ungradable);
    const GrindingTypeEnum type = refineDefinition->upgradeSettings.typeEnum;
    const GrindingLevelEnum refineLevel = refineDefinition->upgradeSettings.levelEnum;
    // Grades are kept per grinding type, so the refine decides which grade of the item counts. An
    // item without instance data is taken as grade 0.
    const int grade = itemInstance ? itemInstance->GetGrade(type) : 0;
    const bool plain =
        type == GrindingTypeEnum::EMGRINDING_DAMAGE || type == GrindingTypeEnum::EMGRINDING_DEFENSE;
    // Damage and defense refines share one limit, and every other type uses gradeMaxRegi. The
    // limit itself is already refused: with a limit of 12, grade 11 may still be ground and grade
    // 12 may not.
    const int limit = plain ? constants.gradeMax : constants.gradeMaxRegi;
    if (grade >= limit)
        return std::string(AtLimit);
    // Tested before the rule for normal refines, so a normal refine at grade 9 gets this message
    // and at grade 4 the one below.
    if (grade >= FirstTableGrade && refineLevel != GrindingLevelEnum::EMGRINDING_LEVEL_TOP)
        return std::string(NeedTopRefine);
    if (grade < FirstHighGrade)
        return std::nullopt;
    if (refineLevel == GrindingLevelEnum::EMGRINDING_LEVEL_NORMAL)
        return std::string(NeedHighRefine);
    // Grades 4 to 8 end here, with any refine above normal accepted. What follows applies only
    // from grade 9 up, and the refine is known to be a top one by then.
    if (grade < FirstTableGrade)
        return std::nullopt;
    if (itemDefinition->upgradeSettings.levelEnum != GrindingLevelEnum::EMGRINDING_LEVEL_TOP)
        return std::string(NeedTopItem);
    const std::optional<std::uint16_t> need = RefinesNeeded(grade, constants);
    // The limit lets this grade through but the table has no row for it. The cost is unknown, so
    // the grind is refused and the gap goes to the log.
    if (!need) {
        engine::Log::Warning("Upgrade: no refine count for grade {}.", grade);
        return std::string(Ungradable);
    }
    // A refine's TurnNum is read as its stack size, and a missing instance counts as 0. If 3 are
    // needed, a stack of 2 is refused with the number 3 in the text, and a stack of 3 passes.
    const int stack = refineInstance ? refineInstance->TurnNum : 0;
    if (stack < *need)
        return fmt::format(fmt::runtime(NeedRefines), *need);
    return std::nullopt;
}

void ItemUpgradeManager::OnGrindItem() {
    const ui::UIHUDFunctions* hub = ui::UIHUDFunctions::Instance.get();
    if (!hub || !hub->upgradeItem || !hub->upgradeItem->enabled())
        return;
    const InstanceContainer* holder = InstanceContainer::instance.get();
    InventoryObject* upgrade = holder ? holder->itemUpgrade.get() : nullptr;
    const auto* charset = ZOR::Mobile::GameModels::DefaultCharset::instance.get();
    const InventorySlot* item = upgrade ? upgrade->SlotAt(0) : nullptr;
    const InventorySlot* refine = upgrade ? upgrade->SlotAt(RefineSlot) : nullptr;
    if (!item || !refine || !charset || !charset->defaultCharset) {
        engine::Log::Warning("Upgrade: no upgrade container or game constants.");
        return;
    }
    if (const std::optional<std::string> refusal =
            GrindRefusal(*item, *refine, *charset->defaultCharset)) {
        if (!refusal->empty())
            ui::SystemLineAndFeedback(
                *refusal, ZOR::Mobile::Server::Shared::MessageTexts::ColourNames::DISABLE);
        return;
    }
    // No request is sent and the grind button is not touched here; the effect's Animate turns the
    // button off once it runs.
    if (engine::GameObject* effect = ritualEffect.get())
        effect->SetActive(true);
}

void ItemUpgradeManager::OnGrindItemExit() {
    // The ritual turns this button off and otherwise only a result turns it on again. Leaving
    // before a result arrives would keep it dead for the next visit.
    if (engine::Button* b = grindButton.get())
        b->SetInteractable(true);
    SendRequest(Requests::PlayerGrindingCancelRequest{});
}

}  // namespace items
