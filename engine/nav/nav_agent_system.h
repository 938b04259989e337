#pragma once

#include "engine/core/live_list.h"
#include "engine/core/runtime.h"
#include "engine/nav/nav_mesh_agent.h"

namespace engine {

// Moves the enabled navigation agents of one run after the frame's Update callbacks.
class NavAgentSystem final : public Service {
public:
    void Add(NavMeshAgent& agent) { agents_.Add(agent, agent.slot_); }
    void Remove(NavMeshAgent& agent) { agents_.Remove(agent.slot_); }
    void Poll() override;

private:
    LiveList<NavMeshAgent> agents_;
};

}  // namespace engine
