#pragma once

#include "engine/core/game_object.h"
#include "net/component_slot.h"

namespace items {

// The NPC talk dialog as the HUD sees it: whether it is open, and opening it for a tapped NPC.
class INpcTalk {
public:
    virtual ~INpcTalk() = default;
    virtual bool NpcTalkOpen() const = 0;
    // Opens the NPC's talk pages and shop tabs.
    virtual void OpenNpcTalk(engine::GameObject& npc) = 0;

    static inline net::ComponentSlot<INpcTalk> Instance;
};

}  // namespace items
