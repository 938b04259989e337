#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/runtime.h"

namespace engine {

class NavMeshAgent;

// Moves the enabled navigation agents of one run after the frame's Update callbacks.
class NavAgentSystem final : public Service {
public:
    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    void Poll() override;
    std::size_t agentCount() const { return agents_.size(); }

private:
    std::vector<std::pair<NavMeshAgent*, std::shared_ptr<LifeFlag>>> agents_;
};

}  // namespace engine
