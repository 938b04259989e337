#include "engine/nav/nav_agent_system.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/nav/nav_mesh_agent.h"

namespace engine {

void NavAgentSystem::Add(NavMeshAgent& agent) {
    agents_.emplace_back(&agent, agent.lifeFlag());
}

void NavAgentSystem::Remove(NavMeshAgent& agent) {
    agents_.erase(std::remove_if(agents_.begin(), agents_.end(),
                                 [&](const auto& e) { return e.first == &agent; }),
                  agents_.end());
}

void NavAgentSystem::Poll() {
    float dt = Time::deltaTime();
    // Indexed, on a copy: moving an agent may enable or disable others.
    auto agents = agents_;
    for (auto& [agent, life] : agents) {
        if (!life->alive)
            continue;
        try {
            agent->Step(dt);
        } catch (const std::exception& e) {
            Log::Error("Navigation agent of {} failed: {}", agent->name(), e.what());
        }
    }
}

}  // namespace engine
