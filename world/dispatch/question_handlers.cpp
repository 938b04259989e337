/*
 * Registers the handlers that apply skill-check answers and question-item messages to the players'
 * units. The start and end broadcasts find the same per-player record through one lookup, the
 * first filling it and the second resetting it. The routes keep a pointer to the player handler,
 * so it must outlive them.
 */
#include "world/dispatch/question_handlers.h"

#include "models/items/item_question_fact.h"
#include "protocol/messages/messages.h"
#include "world/actors/i_avatar.h"
#include "world/actors/i_local_player.h"
#include "world/dispatch/message_routes.h"
#include "world/registry/player_handler.h"

namespace world {

using namespace ZOR::Mobile::Server::Shared::Models::Responses;
using ZOR::Mobile::Enumerators::ActionEnums;
using ZOR::Mobile::Enumerators::SkillCheckEnum;
using ZOR::Mobile::GameModels::Item::ItemQuestionFact;

namespace {

// The state the message's player keeps: the own rule engine's or the avatar's record.
ItemQuestionFact* QuestionStateOf(PlayerHandler& handler, std::uint16_t id) {
    // The result is null when the id has no unit or the unit lacks the expected component; callers
    // must check it.
    Unit* unit = handler.GetPlayer(id);
    if (!unit)
        return nullptr;
    if (id == handler.clientId) {
        ILocalPlayer* own = unit->GetComponent<ILocalPlayer>();
        return own ? &own->GetCharLogic().ItemQuestionFact : nullptr;
    }
    IAvatar* avatar = unit->GetComponent<IAvatar>();
    return avatar ? avatar->GetItemQuestionFact() : nullptr;
}

}  // namespace

void InstallQuestionRoutes(PlayerHandler& handler, MessageRoutes& routes) {
    PlayerHandler* h = &handler;
    routes.Set<PlayerRequireSkillResponse>([h](const PlayerRequireSkillResponse& m) {
        if (m.SkillCheckFlag != SkillCheckEnum::EMSKILL_OK)
            return;
        Unit* unit = h->GetPlayer(h->clientId);
        ILocalPlayer* own = unit ? unit->GetComponent<ILocalPlayer>() : nullptr;
        // Only a player still in the skill action is turned to idle, so a late answer does not
        // interrupt another action.
        if (own && own->GetAction() == ActionEnums::GLAT_SKILL)
            own->TurnAction(ActionEnums::GLAT_IDLE);
    });
    routes.Set<PlayerItemQuestionBroadcastResponse>(
        [h](const PlayerItemQuestionBroadcastResponse& m) {
            ItemQuestionFact* state = QuestionStateOf(*h, m.ClientId);
            if (!state || !m.ItemQuestionFact)
                return;
            // The fields are copied into the existing record, so nothing keeps pointing into the
            // message after the handler returns.
            state->Type = m.ItemQuestionFact->Type;
            state->Time = m.ItemQuestionFact->Time;
            state->Param1 = m.ItemQuestionFact->Param1;
            state->Param2 = m.ItemQuestionFact->Param2;
        });
    routes.Set<PlayerItemQuestionEndBroadcastResponse>(
        [h](const PlayerItemQuestionEndBroadcastResponse& m) {
            if (ItemQuestionFact* state = QuestionStateOf(*h, m.ClientId))
                state->Reset();
        });
}

}  // namespace world
