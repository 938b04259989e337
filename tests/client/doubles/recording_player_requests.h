/*
 * Send turns each message into one text line and, for positions, attacks and skills, also keeps a
 * typed copy for tests that need more fields. Actions gives the lines without position reports,
 * and Clear starts a fresh recording.
 */
#pragma once

#include <string>
#include <vector>

#include "protocol/messages/event_types_enum.h"
#include "protocol/messages/requests/combat_requests.h"
#include "protocol/messages/requests/item_requests.h"
#include "protocol/messages/requests/world_requests.h"
#include "world/player/player_links.h"

namespace doubles {

// Writes each request the local player sends as its type name and the fields that matter.
class RecordingPlayerRequests : public world::IRequestSink {
public:
    std::vector<std::string> sent;
    std::vector<ZOR::Mobile::Server::Shared::Models::Requests::GoToPositionRequest> positions;
    std::vector<ZOR::Mobile::Server::Shared::Models::Requests::PlayerAttackRequest> attacks;
    std::vector<ZOR::Mobile::Server::Shared::Models::Requests::PlayerActionSkillRequest> skills;

    void Send(const ZOR::Mobile::Server::Shared::Interface::IMessageData& message) override {
        namespace R = ZOR::Mobile::Server::Shared::Models::Requests;
        std::string line(ZOR::Mobile::Server::Shared::Enums::EventTypesEnumName(message.Type()));
        // Tries the concrete types in turn, since the message arrives as its interface. A type
        // matching no branch is still logged, by its name alone.
        if (auto* m = dynamic_cast<const R::GoToPositionRequest*>(&message)) {
            // Copied by value, so the entry stays usable after the caller's message is gone.
            positions.push_back(*m);
            line += " " + std::to_string(m->ActState);
        } else if (auto* a = dynamic_cast<const R::PlayerAttackRequest*>(&message)) {
            attacks.push_back(*a);
            // Animation first, then target: AnimSelect 1 on target 205 ends the line with " 1
            // 205".
            line += " " + std::to_string(a->AnimSelect) + " " + std::to_string(a->TargetID);
        } else if (auto* s = dynamic_cast<const R::PlayerActionSkillRequest*>(&message)) {
            skills.push_back(*s);
            line += " " + std::to_string(s->TargetNum);
        } else if (auto* ms = dynamic_cast<const R::PlayerMoveStateRequest*>(&message)) {
            line += " " + std::to_string(ms->ActState);
        } else if (auto* as = dynamic_cast<const R::PlayerActStateRequest*>(&message)) {
            line += " " + std::to_string(as->ActState);
        } else if (auto* g = dynamic_cast<const R::PlayerRequireGestureRequest*>(&message)) {
            line += " " + std::to_string(g->Id);
        } else if (auto* d = dynamic_cast<const R::PlayerRequireInvenDrugRequest*>(&message)) {
            line += " " + std::to_string(d->InventoryIndex);
        }
        sent.push_back(line);
    }

    // The sent lines without the position reports, which the movement tests count apart.
    std::vector<std::string> Actions() const {
        std::vector<std::string> out;
        for (const auto& line : sent) {
            // rfind with position 0 tests for a prefix, so the number after the name does not
            // matter. The text must match the event type's name, or position reports would stay in
            // the result.
            if (line.rfind("GoToPositionRequest", 0) != 0)
                out.push_back(line);
        }
        return out;
    }
    // Empties the lines and the typed copies together, so they keep describing the same span of
    // requests.
    void Clear() {
        sent.clear();
        positions.clear();
        attacks.clear();
        skills.clear();
    }
};

}  // namespace doubles
