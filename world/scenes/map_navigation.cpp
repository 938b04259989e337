/*
 * Activates the scene's navigation mesh on enable and clears it on destruction if still active.
 */
#include "world/scenes/map_navigation.h"

namespace world {

void MapNavigation::OnEnable() {
    if (navMesh)
        engine::Navigation::SetActive(navMesh);
}

void MapNavigation::OnDestroy() {
    if (navMesh && engine::Navigation::Active() == navMesh)
        engine::Navigation::SetActive(nullptr);
}

}  // namespace world
