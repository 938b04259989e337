/*
 * Builds the shared starting state for the item tests: empty containers, six item definitions, a
 * level 10 own player and recording services behind the global interface links. The constructor
 * makes the containers first, because the locker channels are copied from one of them, and sets
 * the links last. Tests then fill slots with Put, run the code under test and read back
 * containers, character record or recorders. The destructor clears the links again, as they are
 * global and outlive a single test.
 */
#pragma once

#include <memory>
#include <string>

#include "items/containers/i_local_player_items.h"
#include "items/containers/instance_container.h"
#include "items/containers/inventory_data.h"
#include "models/definitions/item_scpt_table.h"
#include "models/helpers/item_helper.h"
#include "tests/client/doubles/recording_audio_manager.h"
#include "tests/client/doubles/recording_hud_item_panels.h"
#include "tests/client/doubles/recording_local_player_items.h"
#include "tests/client/doubles/recording_locker_storage.h"
#include "tests/client/doubles/recording_request_sink.h"
#include "tests/client/doubles/recording_trade_manager.h"
#include "tests/client/doubles/recording_upgrade_effect.h"
#include "tests/client/world/world_fixture.h"

namespace fixtures {

// The world fixture with the item containers, a small item table, the own player's item side
// and recording stand-ins for the sink, HUD, locker, trade, upgrade, options and audio.
class Items : public World {
public:
    using ItemObject = ZOR::Mobile::GameEntitiesDTM::ItemObject;
    using ItemTypeEnum = ZOR::Mobile::Enumerators::ItemTypeEnum;
    using InterfaceType = items::InterfaceType;
    using Item = ZOR::Mobile::GameEntitiesDTM::Item;
    using ItemInfo = ZOR::Mobile::GameModels::Item::ItemInfo;
    using CharacterClassEnum = ZOR::Mobile::Enumerators::CharacterClassEnum;

    // Ids of the table's definitions.
    static constexpr int Potion = 1, Sword = 2, Arrow = 3, QBox = 4, Bound = 5, Robe = 6;

    // The order matters: the locker must exist before the channel copies are assigned from it.
    Items() {
        holder = services->AddComponent<items::InstanceContainer>();
        // Tests rely on these sizes for their range checks, such as index 7 being the first one
        // past the equipment and 30 lying outside the 24 locker slots.
        holder->inventory = Make(InterfaceType::Inventory, 24);
        holder->equipment = Make(InterfaceType::Equipment, 7);
        holder->inventoryHotkey = Make(InterfaceType::InventoryHotkey, 3);
        holder->inventoryNPC = Make(InterfaceType::Npc, 48);
        holder->inventoryTrade = Make(InterfaceType::Trade, 12);
        holder->inventoryTradeClient = Make(InterfaceType::TradeClient, 12);
        holder->inventoryVend = Make(InterfaceType::Vend, 24);
        holder->locker = Make(InterfaceType::Locker, 24);
        holder->itemUpgrade = Make(InterfaceType::ItemUpgrade, 2);

        table = services->AddComponent<ZOR::Mobile::GameEntitiesDTM::ItemScptTable>();
        table->database = std::make_shared<ZOR::Mobile::GameEntitiesDTM::ItemDatabaseObject>();
        // Tests also reach definitions by position, for example ItemObjects[1] for the sword, so
        // new definitions belong at the end.
        auto& defs = table->database->ItemObjects;
        defs.push_back(Define(Potion, ItemTypeEnum::Potion, true, 100));
        auto sword = Define(Sword, ItemTypeEnum::WearableItem, false, 1);
        sword->wearPosition = ZOR::Mobile::Helper::ItemHelper::GetWearPositionBySimpleSlot(
            ZOR::Mobile::Enumerators::SimpleSlotEnum::RightHand);
        // The attack type is what separates the sword from the robe at the weapon slot: both are
        // wearable, but the robe gets no attack type and is refused there.
        sword->attackType = ZOR::Mobile::Enumerators::ItemAttackType::Gaunt;
        sword->characterClassRequirements.brawlerMale = true;
        // Minimum 5 and no maximum: the level 10 player may wear the sword although the second
        // value is 0, while {5, 9} would shut him out.
        sword->requiredLevel = {5, 0};
        defs.push_back(sword);
        auto arrow = Define(Arrow, ItemTypeEnum::Arrow, true, 500);
        // A shop slot offers arrows by this volume, so it shows 50, not 1 and not the pile limit
        // of 500.
        arrow->volume = 50;
        defs.push_back(arrow);
        defs.push_back(Define(QBox, ItemTypeEnum::QuestionItem, true, 10));
        auto bound = Define(Bound, ItemTypeEnum::Food, false, 1);
        // Overrides the droppable default from Define, which makes this the item for refused
        // drops.
        bound->flags.drop = false;
        defs.push_back(bound);
        defs.push_back(Define(Robe, ItemTypeEnum::WearableItem, false, 1));

        auto* ownObject = engine::GameObject::Create("own items");
        own = ownObject->AddComponent<doubles::RecordingLocalPlayerItems>();
        own->logic.CharData->Class = CharacterClassEnum::BrawlerMale;
        own->logic.CharData->Level = 10;
        // The record's lists get the same lengths as the inventory and equipment containers. A
        // slot update leaves the record alone when its list is too short for the index.
        own->logic.CharData->InventoryItemsData.resize(24);
        own->logic.CharData->EquippedItemsData.resize(7);
        own->logic.ActionQuickSlots.resize(3);
        for (int k = 0; k < 5; ++k) {
            auto channel = std::make_shared<items::InventoryObject>();
            // Assign gives the channel its own 24 slots and the locker type, so writing to one
            // channel changes neither the locker view nor another channel.
            channel->Assign(*holder->locker);
            own->channels.push_back(channel);
        }
        items::ILocalPlayerItems::Instance.Set(own);

        sink = Service<doubles::RecordingRequestSink>(items::IRequestSink::Instance);
        panels = Service<doubles::RecordingHudItemPanels>(ui::IHudItemPanels::Instance);
        locker = Service<doubles::RecordingLockerStorage>(items::ILockerStorageManager::Instance);
        trade = Service<doubles::RecordingTradeManager>(items::ITradeManager::Instance);
        upgrade = Service<doubles::RecordingUpgradeEffect>(items::IUpgradeItemEffect::Instance);
        audio = services->AddComponent<doubles::RecordingAudioManager>();
    }

    // A link left set would hand the next test a pointer to a component of this one. An interface
    // newly registered in the constructor needs its Reset here as well.
    ~Items() override {
        items::ILocalPlayerItems::Instance.Reset();
        items::IRequestSink::Instance.Reset();
        ui::IHudItemPanels::Instance.Reset();
        items::ILockerStorageManager::Instance.Reset();
        items::ITradeManager::Instance.Reset();
        items::IUpgradeItemEffect::Instance.Reset();
        ui::IAudioManager::instance.Reset();
    }

    static std::shared_ptr<items::InventoryObject> Make(InterfaceType type, std::size_t slots) {
        auto container = std::make_shared<items::InventoryObject>();
        container->type = type;
        container->Container.Slots.resize(slots);
        // Clear has to follow the resize, since before it there are no slots to work on.
        container->Clear();
        return container;
    }

    static std::shared_ptr<ItemObject> Define(int mainId, ItemTypeEnum type, bool stackable,
                                              std::uint16_t maxPile) {
        // Class, level and stat requirements are not set here; a test that needs them changes the
        // returned definition, which the table shares.
        auto definition = std::make_shared<ItemObject>();
        definition->data.mainId = mainId;
        definition->data.subId = 0;
        definition->Name = "item" + std::to_string(mainId);
        definition->type = type;
        definition->stackable = stackable;
        definition->maxPile = maxPile;
        definition->flags.drop = true;
        return definition;
    }

    // A server instance of a table item.
    static std::shared_ptr<ItemInfo> Instance(int mainId, std::uint16_t turnNum = 1) {
        // The id is not looked up in the table, so a test can ask for an unknown item such as 77.
        auto info = std::make_shared<ItemInfo>(
            ZOR::Mobile::GameModels::SNativeID(static_cast<std::uint16_t>(mainId), 0));
        info->TurnNum = turnNum;
        return info;
    }

    // Puts an item into a slot as the server would.
    static items::InventorySlot& Put(items::InventoryObject& container, std::size_t index,
                                     int mainId, std::int32_t amount = 1) {
        // The index is not checked, so it must lie within the container. The amount goes into both
        // the slot and the instance's TurnNum, which is 16 bits wide.
        items::InventorySlot& slot = container.GetSlots()[index];
        slot.UpdateSlot(Item(Instance(mainId, static_cast<std::uint16_t>(amount))), amount,
                        items::InventorySlot::NoReference);
        return slot;
    }

    void WriteEquipmentFilters() {
        // The filters are taken from the class at the time of the call. Changing the class later
        // leaves them as they are, and without this call the equipment slots have no filters to
        // refuse by.
        const auto requirements = ZOR::Mobile::Helper::ItemHelper::GetEquipmentSlotRequirement(
            own->logic.CharData->Class);
        for (std::size_t k = 0; k < requirements.size(); ++k) {
            auto& slot = holder->equipment->GetSlots()[k];
            slot.AllowedItems = requirements[k].AllowedItems;
            slot.ItemPosition = requirements[k].ItemPositions;
            slot.ItemAttackType = requirements[k].ItemAttackTypes;
        }
    }

    template <class T, class Slot>
    T* Service(Slot& slot) {
        // Adds the recorder as a component and publishes it through the given link in one go, so
        // the code under test finds it there.
        T* service = services->AddComponent<T>();
        slot.Set(service);
        return service;
    }

    // Plain pointers to components that belong to the objects they were added to; nothing here
    // deletes them.
    items::InstanceContainer* holder = nullptr;
    ZOR::Mobile::GameEntitiesDTM::ItemScptTable* table = nullptr;
    doubles::RecordingLocalPlayerItems* own = nullptr;
    doubles::RecordingRequestSink* sink = nullptr;
    doubles::RecordingHudItemPanels* panels = nullptr;
    doubles::RecordingLockerStorage* locker = nullptr;
    doubles::RecordingTradeManager* trade = nullptr;
    doubles::RecordingUpgradeEffect* upgrade = nullptr;
    doubles::RecordingAudioManager* audio = nullptr;
};

}  // namespace fixtures
