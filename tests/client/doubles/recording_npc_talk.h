/*
 * Records the objects asked to talk; opening one leaves the open flag as the test set it.
 */
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "items/npc/i_npc_talk.h"

namespace doubles {

class RecordingNpcTalk : public engine::Component, public items::INpcTalk {
public:
    bool open = false;
    // Borrowed pointers, not owned.
    std::vector<engine::GameObject*> opened;
    bool NpcTalkOpen() const override { return open; }
    void OpenNpcTalk(engine::GameObject& npc) override { opened.push_back(&npc); }
};

}  // namespace doubles
