#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/nav/nav_mesh.h"

namespace world {

// The navigation mesh of the map scene it lives in: the active one while the scene is up.
class MapNavigation : public engine::Component {
public:
    std::shared_ptr<const engine::NavMesh> navMesh;

    void OnEnable() override;
    // Leaves a mesh that another scene has made active since.
    void OnDestroy() override;
};

}  // namespace world
