/*
 * Connects server messages about actors to the objects in the world. InstallRoutes registers a
 * handler per message type; most of them find the target by id through AvatarOf, OwnOf or
 * CrowActorOf and pass the message on, dropping it when no such actor exists. Arrivals go through
 * EnterPlayer and EnterCrow, which build an object, fill in its data and then register it. Map
 * moves and rebirths run as tasks, because the old units have to be cleared before the own player
 * is moved. The clientId stored at login decides which messages concern the own player.
 */
#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/ui/markup.h"
#include "frontend/data/character_select_data_so.h"
#include "models/assets/crow_scrpt_table.h"
#include "models/enums/enum_names.h"
#include "models/helpers/item_helper.h"
#include "protocol/messages/messages.h"
#include "ui/chat/i_head_chat_display.h"
#include "ui/hud/i_hud_hub.h"
#include "ui/looks/i_player_equipment_client.h"
#include "world/actors/actor_factory.h"
#include "world/dispatch/combat_handlers.h"
#include "world/dispatch/item_handlers.h"
#include "world/dispatch/question_handlers.h"
#include "world/dispatch/world_screens.h"
#include "world/maps/gate_list_component.h"
#include "world/maps/maplist.h"
#include "world/player/player_enemy_clicker.h"
#include "world/registry/player_handler.h"
#include "world/registry/resources_manager.h"

namespace world {

using namespace ZOR::Mobile::Server::Shared::Models::Responses;
using ZOR::Mobile::Enumerators::ActionEnums;
using ZOR::Mobile::Enumerators::CrowType;
using ZOR::Mobile::Server::Shared::Enums::ChatType;
using ZOR::Mobile::Server::Shared::Enums::ResponseStatuses::ValidationResponseStatus;

namespace {

// Given to ChatDisplay in place of a client id for announcements, which have no speaking player.
constexpr std::uint16_t NoBubble = 0xFFFF;

// Gives the text to show for a refused login, or null for a status without one. The caller relies
// on that null to go on to its own handling of UserStorageCannotLoad.
const char* RefusalText(ValidationResponseStatus status) {
    switch (status) {
        case ValidationResponseStatus::InvalidUserCreds:
            return "Invalid User Credentials";
        case ValidationResponseStatus::AlreadyOnline:
            return "Account already logged in!";
        case ValidationResponseStatus::InvalidCharSelect:
            return "Invalid Character Select";
        case ValidationResponseStatus::AlreadyDeleted:
            return "Character Already Deleted";
        case ValidationResponseStatus::AccountBlocked:
            return "Account Blocked";
        case ValidationResponseStatus::CharCannotLoad:
            return "Character Cannot Load";
        case ValidationResponseStatus::AccountNotVerified:
            return "Account not Verified";
        default:
            return nullptr;
    }
}

// Accepts a missing template and then creates nothing, so optional decorations need no check at
// the call.
engine::GameObject* InstantiateUnder(const engine::ObjectTemplate* t, engine::GameObject& parent) {
    return t ? engine::Object::Instantiate(*t, &parent.transform()) : nullptr;
}

}  // namespace

// The handlers capture this, so they must not be called after the PlayerHandler is gone.
void PlayerHandler::InstallRoutes() {
    InstallCombatRoutes(*this, routes_);
    InstallItemRoutes(*this);
    InstallQuestionRoutes(*this, routes_);
    routes_.Set<DisconnectResponse>([this](const DisconnectResponse& m) {
        // For the own id the dialog is shown and the unit stays registered; for others the unit is
        // removed.
        if (m.ClientId == clientId) {
            if (IWorldScreens* screens = IWorldScreens::Instance.get())
                screens->ShowDisconnectDialog();
            return;
        }
        RemovePlayer(m.ClientId);
    });

    routes_.Set<ValidationResponse>([this](const ValidationResponse& m) {
        engine::Log::Info("ValidationResponse => " +
                          std::string(ZOR::Mobile::Enumerators::EnumName(m.Status)));
        if (m.Status == ValidationResponseStatus::Success) {
            // Set before the map move starts, because later handlers compare message ids with it
            // to recognise the own player.
            clientId = m.ClientId;
            engine::Log::Info("Client ID: {}", clientId);
            // EnterPlayer refuses ids above this limit, so it has to be known before other players
            // are announced.
            SetMaxPlayerClient(m.MaxClient);
            if (!characterSelect)
                return;
            characterSelect->m_position = m.Position;
            characterSelect->m_unitId = m.ClientId;
            Maplist* maps = Maplist::instance.get();
            if (!maps)
                return;
            const auto* map = maps->FindMapById(characterSelect->m_lastMap);
            // A copy is kept, not a pointer into the map list. For an unknown map currentMap
            // becomes empty, yet the move below is still requested with the same id.
            currentMap = map ? std::optional(*map) : std::nullopt;
            maps->CharactorMoveToMap(characterSelect->m_lastMap, 0, false, {});
            return;
        }
        IWorldScreens* screens = IWorldScreens::Instance.get();
        if (!screens)
            return;
        if (const char* text = RefusalText(m.Status))
            screens->FetchResponseStatus(text);
        else if (m.Status == ValidationResponseStatus::UserStorageCannotLoad)
            screens->HideBusyIndicator();
    });

    routes_.Set<GeneralChatResponse>([](const GeneralChatResponse& m) {
        if (!ui::IHudHub::Instance)
            return;
        ui::IHeadChatDisplay* chat = ui::IHeadChatDisplay::Instance.get();
        if (!chat)
            return;
        // Outside text is escaped once, where it is put into the rich-text line.
        const std::string message = m.Message.value_or("");
        // The finished line, with both outside parts already escaped. The cases below add just
        // fixed prefixes, so escaping it again would make the escapes themselves visible.
        const std::string said =
            engine::EscapeMarkup(m.SenderName.value_or("")) + ": " + engine::EscapeMarkup(message);
        switch (m.ChatType) {
            case ChatType::General:
                // A shout goes to the chat without a client id; ordinary speech also passes the
                // speaker's id and the bare message.
                if (m.IsShout)
                    chat->DisplayChatMessage("[Shout]" + said, "ORANGE");
                else
                    chat->ChatDisplay(m.ClientId, message, "[General]" + said, "DEFAULT");
                break;
            case ChatType::Whisper:
                chat->DisplayChatMessage("[Whisper]" + said, "PRIVATE");
                break;
            case ChatType::Party:
                chat->ChatDisplay(m.ClientId, message, "[Party]" + said, "AQUAMARINE");
                break;
            case ChatType::Guild:
                chat->ChatDisplay(m.ClientId, message, "[Guild]" + said, "VIOLET");
                break;
            case ChatType::Alliance:
                chat->ChatDisplay(m.ClientId, message, "[Alliance]" + said, "HOTPINK");
                break;
            // School chat carries the label Region on screen.
            case ChatType::School:
                chat->ChatDisplay(m.ClientId, message, "[Region]" + said, "DARKTURQUOISE");
                break;
            case ChatType::Announcement:
                // Leaves out the sender's name, unlike the other kinds, and so builds its line
                // from the message alone.
                chat->ChatDisplay(NoBubble, message,
                                  "[Announcement]:" + engine::EscapeMarkup(message),
                                  "LIGHTSKYBLUE");
                break;
            default:
                break;
        }
    });

    routes_.Set<DropPlayerDataResponse>(
        [this](const DropPlayerDataResponse& m) { StartTask(DropPlayer(m)); });

    routes_.Set<DropMobResponse>([this](const DropMobResponse& m) {
        // A drop without data is ignored. Otherwise the task receives its own copy, since it may
        // run on after this handler has returned.
        if (m.Data)
            StartTask(DropMob(*m.Data));
    });

    routes_.Set<GoToPositionResponse>([this](const GoToPositionResponse& m) {
        if (IAvatar* avatar = AvatarOf(m.ClientId))
            avatar->MsgGoToPositionResponse(m);
    });

    routes_.Set<PlayerMoveStateBroadcastResponse>(
        [this](const PlayerMoveStateBroadcastResponse& m) {
            if (IAvatar* avatar = AvatarOf(m.ClientId))
                avatar->MsgPlayerMoveStateResponse(m);
        });

    routes_.Set<MobGoToPositionResponse>([this](const MobGoToPositionResponse& m) {
        if (ICrowActor* crow = CrowActorOf(m.ClientId)) {
            // Bit 0 of ActState means running: 5 & 1 is 1, so the crow runs, while 4 & 1 is 0. It
            // is set first so that the move begins with the right gait.
            crow->SetRun((m.ActState & 1) != 0);
            crow->MoveToPosition(m.TargetPosition);
        }
    });

    routes_.Set<ActionResponse>([this](const ActionResponse& m) {
        // The kind must be settled before the id is looked up, because the same number can belong
        // to both a crow and a player. Kinds other than CROWMOB and CROWPC are ignored.
        if (m.CrowType == CrowType::CROWMOB) {
            if (ICrowActor* crow = CrowActorOf(m.ClientId))
                crow->TurnAction(m.Action);
            return;
        }
        if (m.CrowType != CrowType::CROWPC)
            return;
        if (m.ClientId == clientId) {
            ILocalPlayer* own = OwnOf(m.ClientId);
            if (!own)
                return;
            // A fall reaches the own player only while CanAct holds for the current action; other
            // actions are passed on without this test. Avatars take whatever the server sends.
            if (m.Action == ActionEnums::GLAT_FALLING && !CanAct(own->GetAction()))
                return;
            own->TurnAction(m.Action);
        } else if (IAvatar* avatar = AvatarOf(m.ClientId)) {
            avatar->TurnAction(m.Action);
        }
    });

    routes_.Set<UpdateStateResponse>([this](const UpdateStateResponse& m) {
        ILocalPlayer* own = OwnOf(clientId);
        // This message has no id and is meant for the own player. The three gauges are applied
        // together or not at all.
        if (own && m.SHP && m.SMP && m.SSP)
            own->UpdateGauges(*m.SHP, *m.SMP, *m.SSP);
    });

    routes_.Set<UpdateStateBroadcastResponse>([this](const UpdateStateBroadcastResponse& m) {
        // The unit is looked up separately from its avatar to tell two cases apart: an unknown id
        // is skipped quietly, a unit without an avatar is logged.
        Unit* unit = GetPlayer(m.ClientId);
        if (!unit)
            return;
        IAvatar* avatar = unit->GetComponent<IAvatar>();
        if (!avatar) {
            engine::Log::Info("UpdateStateBroadcastResponseMessage: controller == NULL");
            return;
        }
        if (m.SHP)
            avatar->SetHP(*m.SHP);
    });

    routes_.Set<MoveToMapResponse>([this](const MoveToMapResponse& m) {
        // The gate list is told of the answer right away, before the task that may still wait for
        // a running load.
        if (GateList* gates = GateList::instance.get())
            gates->MoveAnswered();
        StartTask(MoveToMapTask(m.MapId.MainId, m.Position));
    });

    routes_.Set<RebirthResponse>([this](const RebirthResponse& m) { StartTask(RebirthTask(m)); });

    routes_.Set<DropOutResponse>([this](const DropOutResponse& m) {
        // The message arrives const, so the entries are popped from a copy.
        DropOutResponse queue = m;
        ZOR::Mobile::GameModels::TargetInfoID entry;
        for (int i = 0; i < queue.cNUM; ++i) {
            if (!queue.POP_CROW(entry))
                break;
            DropOut(entry);
        }
    });
}

// Null has two causes, an unregistered id or a unit that lacks the component. Callers treat both
// as nothing to do.
IAvatar* PlayerHandler::AvatarOf(std::uint16_t id) const {
    Unit* unit = GetPlayer(id);
    return unit ? unit->GetComponent<IAvatar>() : nullptr;
}

ILocalPlayer* PlayerHandler::OwnOf(std::uint16_t id) const {
    Unit* unit = GetPlayer(id);
    return unit ? unit->GetComponent<ILocalPlayer>() : nullptr;
}

// Searches the crow table, which is numbered independently of the players, so a client id must not
// be passed here.
ICrowActor* PlayerHandler::CrowActorOf(std::uint16_t id) const {
    UnitCrow* crow = GetCrow(id);
    return crow ? crow->GetComponent<ICrowActor>() : nullptr;
}

// Takes the message by value: a task keeps its parameters in its own frame, while a reference
// could outlive the message it names. The work is done before the first suspension.
engine::Task PlayerHandler::DropPlayer(DropPlayerDataResponse m) {
    EnterPlayer(m);
    co_await engine::NextFrame{};
}

// Builds another player's object from the record. The checks come first, so a refused id leaves
// neither an object nor an entry behind.
void PlayerHandler::EnterPlayer(const DropPlayerDataResponse& m) {
    const std::uint16_t id = m.ClientId;
    // Player ids start at 1, so with an array of 100 the id 100 passes and 101 is refused. Crow
    // ids start at 0 and are checked differently in EnterCrow.
    if (id == 0 || id == NoId || id > maxPlayerClient ||
        static_cast<std::size_t>(id) > playerClientArray.size()) {
        engine::Log::Warning("DropPlayerDataResponse: client id {} is out of range; ignored.", id);
        return;
    }
    ResourcesManager* resources = ResourcesManager::instance.get();
    IActorFactory* factory = IActorFactory::Instance.get();
    if (!resources || !factory)
        return;
    // The name may be absent and is then empty. It is escaped for the feedback line only; the
    // object and the unit keep it as received.
    const std::string name = m.Name.value_or("");
    if (ui::IHudHub* hub = ui::IHudHub::Instance.get())
        hub->MessageFeedback(fmt::format("[{0}] New Char: {1}", id, engine::EscapeMarkup(name)),
                             "PALEGREEN");
    const engine::ObjectTemplate* body = resources->GetPlayerBodyClient(m.Class);
    if (!body)
        return;
    engine::GameObject* object = engine::Object::Instantiate(*body);
    object->SetName(fmt::format("{0} - Client ID: {1}", name, id));
    object->transform().SetPosition(m.Position);
    Unit* unit = object->AddComponent<Unit>();
    IAvatar* avatar = factory->AddPlayerControllerClient(*object);
    // Repeated once the components are added, so the avatar stands where the record says even if
    // adding them moved the object.
    object->transform().SetPosition(m.Position);
    // Other players' record id; pushed, not assigned, past a false -Wrestrict of g++ 12 at -O3.
    unit->charId.clear();
    unit->charId.push_back('0');
    unit->faceType = m.FaceType;
    unit->hairType = m.HairType;
    unit->hairColorType = m.HairColorType;
    unit->unitID = id;
    unit->charName = name;
    unit->charClass = m.Class;
    unit->school = static_cast<std::int16_t>(m.School);
    // Marks the unit as somebody else's, as distinct from the one the player controls.
    unit->isPlayersUnit = false;
    unit->self = engine::Ref<engine::GameObject>(object);
    // The equipment goes on before the avatar's Initialize; a body without the equipment component
    // simply stays as the template made it.
    if (auto* look = object->GetComponent<ui::IPlayerEquipmentClient>())
        DressAvatar(*look, m);
    if (avatar)
        avatar->Initialize(m);
    // Comes last, so that the registered unit already has its id, its looks and an initialized
    // avatar. It also runs when the factory returned no avatar, a case the state broadcast handler
    // checks for.
    AddPlayer(*unit);
}

void PlayerHandler::DressAvatar(ui::IPlayerEquipmentClient& look, const DropPlayerDataResponse& m) {
    using ZOR::Mobile::Enumerators::SimpleSlotEnum;
    // Runs even when the record lists no equipment, so the look is set up in either case.
    look.Initialize();
    if (!m.EquippedItems)
        return;
    const auto& pieces = *m.EquippedItems;
    // Only the seven equipment positions exist; the position, not the record, picks the piece.
    constexpr std::size_t kPositions = static_cast<std::size_t>(SimpleSlotEnum::Size);
    if (pieces.size() > kPositions)
        engine::Log::Warning(
            "DropPlayerDataResponse: {} equipped items for {} positions; the rest "
            "are ignored.",
            pieces.size(), kPositions);
    for (std::size_t k = 0; k < pieces.size() && k < kPositions; ++k) {
        // An empty position is skipped without shifting the ones after it: with nothing at 0 and
        // an item at 1, the item goes to the wear position of simple slot 1.
        if (!pieces[k])
            continue;
        look.OnEquipItem(ZOR::Mobile::Helper::ItemHelper::GetWearPositionBySimpleSlot(
                             static_cast<SimpleSlotEnum>(k)),
                         *pieces[k]);
    }
}

engine::Task PlayerHandler::DropMob(ZOR::Mobile::GameModels::DropMobData data) {
    EnterCrow(data);
    co_await engine::NextFrame{};
}

// Builds a monster or NPC from the drop data. An id outside the array, an unknown definition or a
// skin that does not load ends it before an object is created.
void PlayerHandler::EnterCrow(const ZOR::Mobile::GameModels::DropMobData& data) {
    const std::uint16_t id = data.ClientId;
    // Crow ids count from 0, so an id equal to the array's size is already too large.
    if (id >= crowsArray.size()) {
        engine::Log::Warning("DropMobResponse: crow id {} is out of range; ignored.", id);
        return;
    }
    auto* table = ZOR::Mobile::GameModels::CrowScrptTable::instance.get();
    const auto* definition =
        table ? table->GetMobNpcObject(data.MobId.MainId, data.MobId.SubId) : nullptr;
    if (!definition) {
        engine::Log::Warning("DropMobResponse: no definition for {}; ignored.",
                             data.MobId.ToString());
        return;
    }
    IActorFactory* factory = IActorFactory::Instance.get();
    const engine::ObjectTemplate* skin = engine::Resources::LoadTemplate(definition->skinFile);
    if (!factory || !skin)
        return;
    engine::GameObject* body =
        engine::Object::Instantiate(*skin, data.Position, engine::Quaternion::Euler(data.Rotation));
    ResourcesManager* resources = ResourcesManager::instance.get();
    // The name display and target marker are extras: without a resource manager the crow still
    // appears and is registered.
    if (resources) {
        InstantiateUnder(resources->GetNameDisplay(), *body);
        InstantiateUnder(resources->GetTargetThis(), *body);
    }
    UnitCrow* crow = body->AddComponent<UnitCrow>();
    ICrowActor* actor = factory->AddEnemyAiController(*body);
    if (actor)
        actor->Initialize(data);
    // The tag and layer follow the definition, not the message. Kinds other than these two keep
    // what the skin template has.
    if (definition->crowType == CrowType::CROWMOB) {
        body->SetTag("Enemy");
        body->SetLayer(7);
        // The id makes objects of the same kind distinguishable by name: a definition named Wolf
        // with id 12 becomes Wolf_12.
        body->SetName(definition->Name + "_" + std::to_string(id));
    } else if (definition->crowType == CrowType::CROWNPC) {
        body->SetTag("NPC");
        body->SetLayer(PlayerEnemyClicker::NpcLayer);
    }
    // Both ids are filled in before AddCrow receives the unit.
    crow->crowID = id;
    crow->crowDataId = data.MobId;
    AddCrow(*crow);
    if (resources) {
        InstantiateUnder(resources->GetEnemyBodyEffect(), *body);
        InstantiateUnder(resources->GetEnemyGroundEffect(), *body);
    }
}

engine::Task PlayerHandler::MoveToMapTask(std::int32_t mapId, engine::Vector3 position) {
    // The server has already moved the player: an answer during a load waits for it to end.
    if (Maplist::IsLoading())
        co_await engine::WaitWhile([] { return Maplist::IsLoading(); });
    // Waits until the reset has finished, so units of the old map are dealt with before the move
    // begins.
    co_await engine::WaitForTask(StartTask(ResetUnits()));
    // The own player is looked up after the waits; a pointer taken earlier could be stale by now.
    if (ILocalPlayer* own = OwnOf(clientId))
        own->MoveToMap(mapId, position);
}

// Follows the same order as a map move, reset first and own player second. The response is held by
// value because it is still read after the wait.
engine::Task PlayerHandler::RebirthTask(RebirthResponse m) {
    co_await engine::WaitForTask(StartTask(ResetUnits()));
    if (ILocalPlayer* own = OwnOf(clientId))
        own->RebirthResponseMessage(m.HP, m.MP, m.SP, m.Position, m.MapID);
}

}  // namespace world
