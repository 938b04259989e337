#include "engine/nav/nav_agent_system.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/nav/nav_mesh_agent.h"

namespace engine {

void NavAgentSystem::Poll() {
    float dt = Time::deltaTime();
    // Moving an agent may enable or disable others; the list allows that while it is walked.
    agents_.ForEach([dt](NavMeshAgent& agent) {
        try {
            agent.Step(dt);
        } catch (const std::exception& e) {
            Log::Error("Navigation agent of {} failed: {}", agent.name(), e.what());
        }
    });
}

}  // namespace engine
