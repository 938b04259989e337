#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/playserver/game_world.h"
#include "app/playserver/world_feature.h"
#include "items/containers/inventory_object.h"
#include "models/definitions/item_object.h"
#include "models/items/item_slot.h"
#include "protocol/messages/requests/item_requests.h"
#include "protocol/messages/responses/item_responses.h"

namespace app {

using PlayItem = std::shared_ptr<ZOR::Mobile::GameModels::Item::ItemInfo>;
using PlayItems = std::vector<PlayItem>;

// What a character carries, copied from the session's record. The world thread is the only
// writer of a character's items and gold, so a change is made on the copy and written back
// whole; an entry is replaced, never changed in place, since older records share them.
struct Carried {
    PlayItems inventory;  // one entry per inventory slot
    PlayItems equipment;  // one entry per equipment slot, in SimpleSlotEnum order
    std::int64_t money = 0;

    static Carried Of(const PlaySession& session);
    // Into the account store, and the session's record read again.
    void Commit(GameWorld& world, PlaySession& session) const;
};

bool IsEmptyItem(const PlayItem& item);
PlayItem EmptyItem();
// A slot record for the client: an empty slot carries the empty identifier.
ZOR::Mobile::GameModels::Item::ItemSlot SlotRecord(std::uint8_t index, const PlayItem& item,
                                                   std::uint8_t reference = 0);
// The definition of a slot's item, none for an empty slot or an unknown identifier.
const ZOR::Mobile::GameEntitiesDTM::ItemObject* DefinitionOf(const GameWorld& world,
                                                             const PlayItem& item);
bool Piles(const ZOR::Mobile::GameEntitiesDTM::ItemObject& definition);
// The list as the client's item rules see it, a slot per entry.
items::InventoryObject ContainerOf(const PlayItems& list);
// The slot of `list` that takes `count` of the item, by the client's own placement rule.
std::optional<std::size_t> InsertableSlot(const PlayItems& list,
                                          const ZOR::Mobile::GameEntitiesDTM::ItemObject& item,
                                          std::uint16_t count);
// The entry at `index`, or none outside the list.
PlayItem* EntryAt(PlayItems& list, std::size_t index);

// The player's NPC with that id on the player's map within talking distance; none otherwise.
const PlayCrow* NpcNear(GameWorld& world, const PlaySession& session, std::uint16_t npcId);

// `count` of a stack split off into the first free slot of the same list: that slot, or none
// when refused.
std::optional<std::size_t> SplitStack(const GameWorld& world, PlayItems& list, std::size_t index,
                                      std::uint16_t count);
// One stack merged into another of the same item, as far as the pile takes it; false when
// refused.
bool CombineStacks(const GameWorld& world, PlayItems& list, std::size_t from, std::size_t into);

// Tells the player one slot's new content, or only its new count.
void SendSlot(GameWorld& world, const PlaySession& session,
              ZOR::Mobile::Enumerators::ItemSlotTypeEnum type, std::uint8_t channel,
              std::size_t index, const PlayItem& item);
void SendCount(GameWorld& world, const PlaySession& session,
               ZOR::Mobile::Enumerators::ItemSlotTypeEnum type, std::uint8_t channel,
               std::size_t index, std::uint16_t turnNum);
void SendMoney(GameWorld& world, const PlaySession& session, std::int64_t money);
// The answer to a move between two slots: both slots' new content.
ZOR::Mobile::Server::Shared::Models::Responses::ItemSlotUpdateResponse MoveAnswer(
    const PlaySession& session, ZOR::Mobile::Enumerators::ItemSlotTypeEnum type1,
    std::uint16_t index1, const PlayItem& item1, ZOR::Mobile::Enumerators::ItemSlotTypeEnum type2,
    std::uint16_t index2, const PlayItem& item2, std::uint8_t channel);

// Moves, equipping and unequipping, splits, merges and potions in the inventory and the
// equipment.
class Inventory : public WorldFeature {
public:
    explicit Inventory(GameWorld& world) : world_(world) {}

    bool Handle(PlaySession& session, const IMessageData& message) override;

private:
    void Move(PlaySession& session,
              const ZOR::Mobile::Server::Shared::Models::Requests::ItemSlotUpdateRequest& request);
    void Split(
        PlaySession& session,
        const ZOR::Mobile::Server::Shared::Models::Requests::PlayerRequireInventoryItemSplitRequest&
            request);
    void Combine(
        PlaySession& session,
        const ZOR::Mobile::Server::Shared::Models::Requests::PlayerRequireItemCombineRequest&
            request);
    void Drug(PlaySession& session,
              const ZOR::Mobile::Server::Shared::Models::Requests::PlayerRequireInvenDrugRequest&
                  request);
    // Whether the item may go into that equipment slot of this character.
    bool Wearable(const PlaySession& session, std::size_t slot, const PlayItem& item) const;
    void Refuse(const PlaySession& session, const char* what) const;

    GameWorld& world_;
};

}  // namespace app
