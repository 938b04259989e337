/*
 * Keeps the registry of players, crows and ground drops, builds the own unit and steps the units
 * on each fixed step. An entry sits both in an array, for lookup by id, and in a linked list, for
 * walking; players and crows are also filed in a search grid, and adding or removing must keep
 * these in agreement. Routed messages change the registry, lookups turn ids into actors, and
 * FixedUpdate steps and refiles what is there. CreateMyUnit empties the player list first, so the
 * own unit leads it, which UpdatePlayerClientMovement relies on.
 */
#include "world/registry/player_handler.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <memory>
#include <span>

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "frontend/data/character_select_data_so.h"
#include "frontend/data/game_data_manager.h"
#include "items/containers/instance_container.h"
#include "items/containers/inventory_data.h"
#include "items/containers/player_equipment.h"
#include "models/assets/default_charset.h"
#include "models/definitions/item_scpt_table.h"
#include "net/client.h"
#include "net/thread_manager.h"
#include "ui/looks/character_looks.h"
#include "world/actors/actor_factory.h"
#include "world/drops/i_ground_drop.h"
#include "world/drops/player_item_reaction.h"
#include "world/player/player_controller.h"
#include "world/registry/move_job.h"
#include "world/registry/resources_manager.h"
#include "world/skills/skill_data.h"

namespace world {

using ZOR::Mobile::Enumerators::ActionEnums;
using ZOR::Mobile::Enumerators::CrowType;

namespace {

// Lowers byte by byte, so multi-byte letters are not folded. The lambda takes unsigned char
// because tolower is undefined for negative char values.
std::string Lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// An index past the end and an empty reference both give null, so callers need a single test.
template <typename T>
T* At(const std::vector<engine::Ref<T>>& array, std::size_t index) {
    return index < array.size() ? array[index].get() : nullptr;
}

}  // namespace

// The arrays get their full size here because ids index straight into them. Only the player array
// is sized again later, in CreateMyUnit.
PlayerHandler::PlayerHandler()
    : playerClientArray(DefaultPlayerCount),
      crowsArray(CrowCount),
      itemsDropArray(CrowCount),
      moneyDropArray(CrowCount) {
    InstallRoutes();
}

void PlayerHandler::Awake() {
    // Only the kept instance publishes itself. OnDestroy looks at isFirst_ again, so a duplicate
    // going away does not clear the link of the instance in use.
    isFirst_ = engine::KeepFirstInstance(Instance, *this);
    if (!isFirst_)
        return;
    net::IPlayerHandler::Instance.Set(this);
    // A record that is already set takes precedence over the game data manager's.
    if (!characterSelect) {
        if (auto* data = frontend::GameDataManager::instance.get())
            characterSelect = data->_characterSelectDataSO;
    }
}

void PlayerHandler::OnDestroy() {
    if (isFirst_ && net::IPlayerHandler::Instance.get() == this)
        net::IPlayerHandler::Instance.Reset();
}

bool PlayerHandler::ProcessMessage(const std::shared_ptr<IMessageData>& message) {
    // The result is true for each message; what the routes made of it is not passed on.
    routes_.Route(message);
    return true;
}

void PlayerHandler::SetMaxPlayerClient(std::int32_t maxClient) {
    // Player ids are 16-bit, which sets the upper limit: 0 and 70000 are both refused, and the
    // count falls back to the array's present size.
    if (maxClient < 1 || maxClient > std::numeric_limits<std::uint16_t>::max()) {
        engine::Log::Error("ValidationResponse: MaxClient {} is out of range; keeping {} players.",
                           maxClient, playerClientArray.size());
        maxPlayerClient = static_cast<std::int32_t>(playerClientArray.size());
        return;
    }
    // Only the number changes here. The array takes the new size in CreateMyUnit, so until then
    // the two can differ.
    maxPlayerClient = maxClient;
}

// ---- lookups ----

Unit* PlayerHandler::GetPlayer(std::uint16_t id) const {
    // Player ids start at 1 and sit one below in the array: id 1 is element 0. The zero test keeps
    // the subtraction from wrapping, and At covers a maximum larger than the array.
    if (id == 0 || id == NoId || id > maxPlayerClient)
        return nullptr;
    return At(playerClientArray, static_cast<std::size_t>(id) - 1);
}

Unit* PlayerHandler::GetPlayer(std::string_view name) const {
    // Names are compared without regard to case, and the first match in list order wins. This
    // walks the whole list, so prefer the id where it is known.
    const std::string wanted = Lowered(name);
    for (const auto& entry : playerClientList) {
        if (Unit* unit = entry.get(); unit && Lowered(unit->charName) == wanted)
            return unit;
    }
    return nullptr;
}

UnitCrow* PlayerHandler::GetCrow(std::uint16_t id) const {
    // Crow ids start at 0 and are the array index, so 0 is a real crow here, unlike for players.
    return id == NoId ? nullptr : At(crowsArray, id);
}

engine::Component* PlayerHandler::GetItem(std::uint16_t id) const {
    return id == NoId || id >= itemsDropArray.size() ? nullptr : itemsDropArray[id].entry.get();
}

engine::Component* PlayerHandler::GetMoney(std::uint16_t id) const {
    return id == NoId || id >= moneyDropArray.size() ? nullptr : moneyDropArray[id].entry.get();
}

// Resolves mobs and players only; other types, CROWNPC among them, give null. Callers get null as
// well for a registered unit that has no actor component yet.
IActor* PlayerHandler::GetActor(const TargetInfo* target) const {
    if (!target || target->Id == NoId)
        return nullptr;
    if (target->CrowType == CrowType::CROWMOB) {
        UnitCrow* crow = GetCrow(target->Id);
        return crow ? crow->GetComponent<ICrowActor>() : nullptr;
    }
    if (target->CrowType == CrowType::CROWPC) {
        Unit* unit = GetPlayer(target->Id);
        if (!unit)
            return nullptr;
        // IAvatar is tried first and ILocalPlayer second, so the own unit resolves through the
        // same call as other players.
        if (IAvatar* avatar = unit->GetComponent<IAvatar>())
            return avatar;
        return unit->GetComponent<ILocalPlayer>();
    }
    return nullptr;
}

engine::GameObject* PlayerHandler::GetActor(const TargetInfoID& target) const {
    const TargetInfo info(target.Crow, target.Id);
    IActor* actor = GetActor(&info);
    if (!actor)
        return nullptr;
    // Goes from the actor interface across to the component that implements it; an actor that is
    // no component has no object to return.
    auto* component = dynamic_cast<engine::Component*>(actor);
    return component ? &component->gameObject() : nullptr;
}

IActor* PlayerHandler::GetActor(CrowType crow, engine::GameObject* object) const {
    if (!object)
        return nullptr;
    // The registry component is required as well: an object with an actor but no UnitCrow is not
    // accepted. Players need a Unit in the same way.
    if (crow == CrowType::CROWMOB)
        return object->GetComponent<UnitCrow>() ? object->GetComponent<ICrowActor>() : nullptr;
    if (crow == CrowType::CROWPC && object->GetComponent<Unit>()) {
        if (IAvatar* avatar = object->GetComponent<IAvatar>())
            return avatar;
        return object->GetComponent<ILocalPlayer>();
    }
    return nullptr;
}

engine::Vector3 PlayerHandler::GetTargetPosition(const TargetInfo* target) const {
    // A target that cannot be resolved gives the zero vector, which is also a real place, so a
    // caller that needs the difference has to check the target first.
    if (!target || target->Id == NoId)
        return {};
    if (target->CrowType == CrowType::CROWPC) {
        Unit* unit = GetPlayer(target->Id);
        if (!unit)
            return {};
        if (IAvatar* avatar = unit->GetComponent<IAvatar>())
            return avatar->GetPosition();
        // A unit without an IAvatar still has a place, taken from its transform.
        return unit->transform().position();
    }
    // NPCs share the crow array and id range with mobs.
    if (target->CrowType == CrowType::CROWMOB || target->CrowType == CrowType::CROWNPC) {
        UnitCrow* crow = GetCrow(target->Id);
        ICrowActor* actor = crow ? crow->GetComponent<ICrowActor>() : nullptr;
        return actor ? actor->GetPosition() : engine::Vector3{};
    }
    return {};
}

bool PlayerHandler::ValidCheckTarget(const TargetInfo* target) const {
    if (!target || target->Id == NoId)
        return false;
    // Being registered is not enough for a player: the current map must also have pkZone set.
    // Crows only need to be registered.
    if (target->CrowType == CrowType::CROWPC)
        return GetPlayer(target->Id) && currentMap && currentMap->pkZone;
    if (target->CrowType == CrowType::CROWMOB || target->CrowType == CrowType::CROWNPC)
        return GetCrow(target->Id) != nullptr;
    return false;
}

// ---- entering and leaving ----

bool PlayerHandler::AddPlayer(Unit& unit) {
    const std::int32_t id = unit.unitID;
    // Both limits are tested because SetMaxPlayerClient changes the number without resizing the
    // array.
    if (id < 1 || id > maxPlayerClient || static_cast<std::size_t>(id) > playerClientArray.size()) {
        engine::Log::Warning("Player id {} has no place in the registry; ignored.", id);
        return false;
    }
    // A second drop-in for the same id replaces the first.
    if (Unit* old = playerClientArray[static_cast<std::size_t>(id) - 1].get(); old && old != &unit)
        RemovePlayer(static_cast<std::uint16_t>(id));
    // The same unit again keeps its place rather than entering twice.
    if (unit.node && playerClientArray[static_cast<std::size_t>(id) - 1].get() == &unit)
        return true;
    // List, array and grid are filled together, and the list node is kept on the unit so that
    // RemovePlayer can unlink it without a search.
    unit.node = playerClientList.Append(unit);
    playerClientArray[static_cast<std::size_t>(id) - 1] = engine::Ref<Unit>(&unit);
    playerGrid_.Insert(static_cast<std::uint32_t>(id), unit.transform().position());
    return true;
}

bool PlayerHandler::AddCrow(UnitCrow& crow) {
    const std::int32_t id = crow.crowID;
    // Testing for a negative id first keeps the cast to size_t meaningful.
    if (id < 0 || static_cast<std::size_t>(id) >= crowsArray.size()) {
        engine::Log::Warning("Crow id {} has no place in the registry; ignored.", id);
        return false;
    }
    // A different crow under the same id is removed, and its object destroyed, before this one
    // takes the place. Its node would otherwise stay in the list with no array element leading to
    // it.
    if (UnitCrow* old = crowsArray[static_cast<std::size_t>(id)].get(); old && old != &crow)
        RemoveCrow(static_cast<std::uint16_t>(id));
    // Adding the same crow again changes nothing, so it is stepped once per fixed step.
    if (crow.node && crowsArray[static_cast<std::size_t>(id)].get() == &crow)
        return true;
    crow.node = crowsList.Append(crow);
    crowsArray[static_cast<std::size_t>(id)] = engine::Ref<UnitCrow>(&crow);
    crowGrid_.Insert(static_cast<std::uint32_t>(id), crow.transform().position());
    return true;
}

void PlayerHandler::RemovePlayer(std::uint16_t id) {
    // GetPlayer also checks the id's range, so the index id - 1 below is valid.
    Unit* unit = GetPlayer(id);
    if (!unit)
        return;
    if (unit->node) {
        // Leaves the list, the array and the grid before the object is destroyed, so no lookup or
        // walk finds it from then on.
        playerClientList.Unlink(*unit->node);
        unit->node.reset();
    }
    playerClientArray[static_cast<std::size_t>(id) - 1].reset();
    playerGrid_.Remove(id);
    engine::Object::Destroy(&unit->gameObject());
}

void PlayerHandler::RemoveCrow(std::uint16_t id) {
    UnitCrow* crow = GetCrow(id);
    if (!crow)
        return;
    // Same order as for a player, except that the crow's id is used as the index unchanged.
    if (crow->node) {
        crowsList.Unlink(*crow->node);
        crow->node.reset();
    }
    crowsArray[id].reset();
    crowGrid_.Remove(id);
    engine::Object::Destroy(&crow->gameObject());
}

bool PlayerHandler::AddDrop(std::vector<Drop>& drops, RegistryList<engine::Component>& list,
                            std::uint16_t id, engine::Component& drop, std::string_view kind) {
    // Items and gold share this code but have separate arrays and lists, so the same id may be in
    // use in both. `kind` only words the log line.
    if (id == NoId || id >= drops.size()) {
        engine::Log::Warning("{} id {} has no place in the registry; ignored.", kind, id);
        return false;
    }
    // Whatever held the id is unlinked first; its list node would otherwise stay behind with no
    // slot leading to it.
    RemoveDrop(drops, list, id);
    drops[id].node = list.Append(drop);
    drops[id].entry = engine::Ref<engine::Component>(&drop);
    return true;
}

void PlayerHandler::RemoveDrop(std::vector<Drop>& drops, RegistryList<engine::Component>& list,
                               std::uint16_t id) {
    if (id >= drops.size())
        return;
    // Only forgets the drop: unlike RemoveCrow it destroys no object. An empty slot is accepted,
    // which lets AddDrop call this without a test.
    if (drops[id].node)
        list.Unlink(*drops[id].node);
    drops[id] = Drop{};
}

bool PlayerHandler::AddItem(std::uint16_t id, engine::Component& drop) {
    return AddDrop(itemsDropArray, itemsDropList, id, drop, "Ground item");
}

bool PlayerHandler::AddMoney(std::uint16_t id, engine::Component& drop) {
    return AddDrop(moneyDropArray, moneyDropList, id, drop, "Ground gold");
}

void PlayerHandler::RemoveItem(std::uint16_t id) {
    RemoveDrop(itemsDropArray, itemsDropList, id);
}

void PlayerHandler::RemoveMoney(std::uint16_t id) {
    RemoveDrop(moneyDropArray, moneyDropList, id);
}

void PlayerHandler::DestroyDrops(const std::vector<Drop>& drops) {
    // Each drop unlinks itself; walk a copy of the handles.
    std::vector<engine::Ref<engine::Component>> live;
    for (const auto& d : drops) {
        if (d.entry)
            live.push_back(d.entry);
    }
    for (const auto& ref : live) {
        // Destroying one drop may take another with it. Its reference is then empty, the cast
        // gives null and it is passed over.
        if (auto* drop = dynamic_cast<IGroundDrop*>(ref.get()))
            drop->DestroyObject();
    }
}

// ---- world changes ----

engine::Task PlayerHandler::ResetUnits() {
    // Clears the world in four steps with a frame between them: other players, crows, gold, items.
    // The handler's step can run during those waits, so each removal leaves list, array and grid
    // in agreement.
    for (std::size_t i = 0; i < playerClientArray.size(); ++i) {
        Unit* unit = playerClientArray[i].get();
        // The own unit stays, told apart by clientId. Element i holds id i + 1, hence the
        // addition.
        if (unit && unit->unitID != clientId)
            RemovePlayer(static_cast<std::uint16_t>(i + 1));
    }
    co_await engine::NextFrame{};
    for (std::size_t i = 0; i < crowsArray.size(); ++i)
        RemoveCrow(static_cast<std::uint16_t>(i));
    co_await engine::NextFrame{};
    DestroyDrops(moneyDropArray);
    co_await engine::NextFrame{};
    DestroyDrops(itemsDropArray);
    co_await engine::NextFrame{};
}

void PlayerHandler::DropOut(const TargetInfoID& entry) {
    // Players and mobs are removed by the registry, while ground drops destroy themselves and
    // unlink on the way. An id that is not registered, or a type not named here, does nothing.
    switch (entry.Crow) {
        case CrowType::CROWPC:
            StartTask(DestroyPlayer(entry.Id));
            break;
        case CrowType::CROWMOB:
            StartTask(DestroyMob(entry.Id));
            break;
        case CrowType::CROWITEM:
            if (auto* drop = dynamic_cast<IGroundDrop*>(GetItem(entry.Id)))
                drop->DestroyObject();
            break;
        case CrowType::CROWMONEY:
            if (auto* drop = dynamic_cast<IGroundDrop*>(GetMoney(entry.Id)))
                drop->DestroyObject();
            break;
        default:
            break;
    }
}

engine::Task PlayerHandler::DestroyPlayer(std::uint16_t id) {
    RemovePlayer(id);
    co_await engine::NextFrame{};
}

engine::Task PlayerHandler::DestroyMob(std::uint16_t id) {
    RemoveCrow(id);
    co_await engine::NextFrame{};
}

void PlayerHandler::CreateMyUnit() {
    // PlayerControls calls this repeatedly, so an existing unit ends it at once. The early returns
    // come before the registry is touched, which lets a later call try again once the record and
    // resources are there.
    if (ownUnit_)
        return;
    frontend::CharacterSelectDataSO* record = characterSelect.get();
    ResourcesManager* resources = ResourcesManager::instance.get();
    IActorFactory* factory = IActorFactory::Instance.get();
    if (!record || !resources)
        return;
    const engine::ObjectTemplate* body = nullptr;
    try {
        body = resources->GetPlayerBody(record->m_charClass);
    } catch (const std::exception& e) {
        // The call is repeated on each fixed step; the flag lets one error into the log instead of
        // one per step. The id check below shares it.
        if (!invalidClassLogged_)
            engine::Log::Error("CreateMyUnit: {}", e.what());
        invalidClassLogged_ = true;
        return;
    }
    if (!body)
        return;
    const std::int32_t id = record->m_unitId;
    // Checked against maxPlayerClient and not the array's size, because the array is given that
    // size just below. The largest accepted id then lands in the last element.
    if (id < 1 || static_cast<std::size_t>(id) > static_cast<std::size_t>(maxPlayerClient)) {
        if (!invalidClassLogged_)
            engine::Log::Error("CreateMyUnit: unit id {} is out of range.", id);
        invalidClassLogged_ = true;
        return;
    }

    // The list must be empty so that the own unit is appended as its first element; the movement
    // step skips that element as the own one.
    playerClientList.Clear();
    playerClientArray.assign(static_cast<std::size_t>(maxPlayerClient), {});
    playerGrid_.Clear();

    engine::GameObject* container = engine::GameObject::FindWithTag("CharacterContainer");
    // The container is optional; without one the object is created with no parent.
    engine::GameObject* object =
        engine::Object::Instantiate(*body, container ? &container->transform() : nullptr);
    object->SetName("player" + std::to_string(id));
    object->SetActive(true);
    const engine::Vector3 position = record->m_position;
    if (auto* charset = ZOR::Mobile::GameModels::DefaultCharset::instance.get())
        charset->OnPlayerRespawn(position.x, position.y, position.z, &object->transform());
    // Set after OnPlayerRespawn, which is handed the transform, so the record's position is the
    // one that stands.
    object->transform().SetPosition(position);

    Unit* unit = object->AddComponent<Unit>();
    // The unit's fields are filled before the controller and the item components are added, so
    // those can find them set.
    unit->unitID = id;
    unit->charId = record->m_id;
    unit->charName = record->m_name;
    unit->charClass = record->m_charClass;
    unit->school = static_cast<std::int16_t>(record->m_school);
    unit->faceType = record->m_faceType;
    unit->hairType = record->m_hairType;
    unit->hairColorType = record->m_hairColorType;
    unit->self = engine::Ref<engine::GameObject>(object);
    unit->isPlayersUnit = true;
    ownUnit_ = engine::Ref<Unit>(unit);

    // The factory's controller comes first; AddLocalPlayer supplies one when there is no factory
    // or it returns null.
    ILocalPlayer* controller = factory ? factory->AddPlayerController(*object) : nullptr;
    if (!controller)
        controller = AddLocalPlayer(*object);
    AddItemComponents(*object);
    // Casting sits beside the controller; enabling it hands it to the skill hot-keys.
    if (!object->GetComponent<SkillData>())
        object->AddComponent<SkillData>();
    if (controller) {
        controller->SetPosition(position);
        controller->InitializeData(record->m_charData);
        controller->SetId(id);
    }
    // Registered directly, without AddPlayer; the id was checked above and the array freshly
    // sized, so the element exists and is free.
    unit->node = playerClientList.Append(*unit);
    playerClientArray[static_cast<std::size_t>(id) - 1] = engine::Ref<Unit>(unit);

    if (controller)
        controller->DoActWait();
    // Runs after AddItemComponents, so the item components are already on the object when the
    // slots are filled.
    PlayerLoadInventoryData();
    if (controller)
        controller->DoActWait();
    ReloadActionSlots();
    if (controller)
        controller->DoActWait();
}

void PlayerHandler::AddItemComponents(engine::GameObject& object) {
    // Each component is added only when missing, so one that the body template already carries is
    // kept with its settings.
    if (!object.GetComponent<items::InventoryData>())
        object.AddComponent<items::InventoryData>();
    if (!object.GetComponent<items::PlayerEquipment>())
        object.AddComponent<items::PlayerEquipment>();
    if (!object.GetComponent<PlayerItemReaction>())
        object.AddComponent<PlayerItemReaction>();
    ui::AddCharacterLooks(object, true);
}

void PlayerHandler::PlayerLoadInventoryData() {
    auto* container = items::InstanceContainer::instance.get();
    if (!container || !container->inventory)
        return;
    items::InventoryObject& inventory = *container->inventory;
    // Cleared before the record is checked, so a character without an inventory list gets an empty
    // bag and not the previous contents.
    inventory.Clear();
    const frontend::CharacterSelectDataSO* record = characterSelect.get();
    if (!record || !record->m_charInventory)
        return;
    const auto* table = ZOR::Mobile::GameEntitiesDTM::ItemScptTable::instance.get();
    const auto& entries = *record->m_charInventory;
    // The entry's index is also its slot's index, so gaps are kept: with entry 1 invalid, slot 1
    // stays empty and entry 2 still goes to slot 2.
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const auto& entry = entries[k];
        if (!entry || !entry->Id.IsValidNativeID())
            continue;
        items::InventorySlot* slot = inventory.SlotAt(k);
        if (!slot) {
            engine::Log::Warning("PlayerLoadInventoryData: item {} has no inventory slot.", k);
            // Slots are numbered in step with the entries, so once one is missing the loop stops
            // instead of warning for each later item.
            break;
        }
        // A missing table is treated like an unknown item: the entry is logged and passed over.
        const auto* definition =
            table ? table->GetItemObject(entry->Id.MainId, entry->Id.SubId) : nullptr;
        if (!definition) {
            engine::Log::Warning("Item Object - {0}/{1} does not exist!", entry->Id.MainId,
                                 entry->Id.SubId);
            continue;
        }
        // An item that does not pile counts as one, whatever number the record carries. The count
        // is written into the record's entry itself, so it holds for later readers too.
        if (!definition->ISPILE())
            entry->TurnNum = 1;
        slot->UpdateSlot(items::InventorySlot::Item(entry), entry->TurnNum,
                         items::InventorySlot::NoReference);
    }
}

void PlayerHandler::ReloadActionSlots() {
    auto* container = items::InstanceContainer::instance.get();
    if (!container || !container->inventoryHotkey)
        return;
    // Called before the bar is read, because the bar is kept for one character's id.
    if (const frontend::CharacterSelectDataSO* record = characterSelect.get())
        container->KeepPotionBarFor(record->m_id);
    auto& bar = container->inventoryHotkey->GetSlots();
    // Bounded by the bar's size and by MaxPotionSlot, whichever is smaller; slots beyond that are
    // left alone.
    for (std::size_t k = 0; k < bar.size() && k < items::InventoryData::MaxPotionSlot; ++k) {
        if (bar[k].item.IsValidItem())
            bar[k].SetPotionSlot(bar[k].index, bar[k].GetItemObject());
    }
}

// ---- pump ----

void PlayerHandler::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    // The order matters: UpdateMain comes before the walks, so units it adds or removes are
    // already reflected in this step. SendRemainingData comes last, after whatever the units'
    // steps have sent.
    net::ThreadManager::UpdateMain();
    // The search grid is refiled on the way: how far anyone walked, how far a crow's body reaches.
    float walked = 0;
    float crowBody = 0;
    crowsList.Walk([&](UnitCrow& crow) {
        if (ICrowActor* actor = crow.GetComponent<ICrowActor>()) {
            // Caught for each crow separately, so one failing step does not keep the others from
            // moving.
            try {
                actor->FrameMove(dt);
                // The largest body is measured afresh on each step, so the grid's reach follows
                // the crows that are present now.
                if (actor->HasCrowData())
                    crowBody = std::max(crowBody, static_cast<float>(actor->GetBodyRadius()));
            } catch (const std::exception& e) {
                engine::Log::Error("Crow {} step failed: {}", crow.crowID, e.what());
            }
        }
        const auto id = static_cast<std::size_t>(crow.crowID);
        // Refiled only while the array still holds this very crow, since its step may have changed
        // the registry. A negative id becomes a huge size_t and fails the bound.
        if (id < crowsArray.size() && crowsArray[id].get() == &crow)
            Refile(crowGrid_, static_cast<std::uint32_t>(id), crow, walked);
    });
    playerClientList.Walk([&](Unit& unit) {
        try {
            // The own unit is stepped through ILocalPlayer and other players through IAvatar. A
            // unit lacking the matching component is not stepped but is still refiled.
            if (unit.unitID == clientId) {
                if (ILocalPlayer* own = unit.GetComponent<ILocalPlayer>())
                    own->FrameMove(dt);
            } else if (IAvatar* avatar = unit.GetComponent<IAvatar>()) {
                avatar->FrameMove(dt);
            }
        } catch (const std::exception& e) {
            engine::Log::Error("Unit {} step failed: {}", unit.unitID, e.what());
        }
        const auto id = static_cast<std::size_t>(unit.unitID);
        if (id >= 1 && id <= playerClientArray.size() && playerClientArray[id - 1].get() == &unit)
            Refile(playerGrid_, static_cast<std::uint32_t>(id), unit, walked);
    });
    // Other players' transforms move after they were refiled above, so the grid trails them by one
    // movement step. The slack set in SetGridReach allows for that.
    UpdatePlayerClientMovement(dt);
    SetGridReach(walked, crowBody);
    if (net::Client* client = net::Client::Instance.get())
        client->SendRemainingData();
}

void PlayerHandler::UpdatePlayerClientMovement(float dt) {
    // Every element after the first (the own unit) is another player; destroyed ones are gone.
    std::vector<Unit*> units;
    units.reserve(playerClientList.size());
    for (auto it = playerClientList.begin(); it != playerClientList.end(); ++it) {
        // The own unit is recognised by its place in the list, not by its id, which is why
        // CreateMyUnit must append it first.
        if (it == playerClientList.begin())
            continue;
        if (Unit* unit = it->get())
            units.push_back(unit);
    }
    const std::size_t m = units.size();
    if (m == 0)
        return;
    // Everything the workers need is copied into plain arrays on this thread. All of them have m
    // elements in the order of `units`, so index i means the same avatar throughout.
    std::vector<engine::Vector3> positions(m);
    std::vector<engine::Vector3> targets(m);
    std::vector<float> speeds(m, 0.0f);
    // Plain bytes, not vector<bool>: the workers read them without sharing a word.
    const auto moving = std::make_unique<bool[]>(m);
    try {
        for (std::size_t i = 0; i < m; ++i) {
            IAvatar* avatar = units[i]->GetComponent<IAvatar>();
            // One unit without an avatar ends the whole batch: the exception is thrown before any
            // transform is written, so no other player moves in this step.
            if (!avatar)
                throw std::runtime_error("Object reference not set to an instance of an object.");
            const IAvatar::Movement mv = avatar->GetMovement();
            positions[i] = avatar->GetPosition();
            targets[i] = mv.target;
            // The lowest bit of ActState chooses running speed over walking speed.
            const float base = (mv.ActState & 1) ? mv.RunVelocity : mv.WalkVelocity;
            // ItemMove is a speed and is turned into a share of RunVelocity so that it can be
            // added to the other factors; a run speed of zero gives no share instead of a division
            // by zero.
            const float itemRatio = mv.RunVelocity != 0.0f ? mv.ItemMove / mv.RunVelocity : 0.0f;
            // Each part is held at zero by itself, so heavy slowing cannot reverse the walk or eat
            // up the item share. Running at 5 with StateMove 1, SkillMove 0.2, ItemMoveR 0 and
            // ItemMove 1 gives 1.2 + 0.2 = 1.4, so a speed of 7.
            const float factor = std::max(0.0f, mv.StateMove + mv.SkillMove + mv.ItemMoveR) +
                                 std::max(0.0f, itemRatio);
            speeds[i] = base * factor;
            // Avatars in another action keep their position, which is written back unchanged.
            moving[i] = mv.Action == ActionEnums::GLAT_MOVE;
        }
        // The job holds only views of these local arrays and changes `positions` in place, so the
        // arrays have to outlive the run.
        const MoveJob job{positions, targets, speeds, dt, std::span<const bool>(moving.get(), m)};
        const std::size_t players =
            maxPlayerClient > 0 ? static_cast<std::size_t>(maxPlayerClient) : std::size_t{1};
        // The batch size is at least 1, as m is not zero here. With a maximum of 100 players and
        // 30 avatars it is 30, so a single batch covers them all.
        job.Schedule(std::min(players, m));
        // Back on the main thread: only here are the objects touched.
        for (std::size_t i = 0; i < m; ++i)
            units[i]->transform().SetPosition(positions[i]);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
}

}  // namespace world
