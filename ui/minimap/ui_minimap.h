#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/math/vector.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "models/assets/minimap_setting_object.h"

namespace ui {

class MapZoom;

// The small map centred on the local player and the big map the player opens, drags, zooms
// and taps to walk there. The active map scene's settings asset places world points on the
// pictures.
class UIMinimap final : public engine::Component {
public:
    static constexpr const char* SettingsFolder = "_ZORClient/Data/Map/";
    static constexpr float DragThreshold = 5;
    static constexpr float WalkableSearch = 100;

    engine::Ref<engine::Canvas> parentGameMap;
    engine::Ref<engine::Image> miniMapImage, bigMapImage;
    engine::Ref<engine::RectTransform> playerInBigMap, playerInMiniMap;
    engine::Ref<engine::GameObject> destMarkInBigMap, destMarkInMiniMap;
    engine::Ref<engine::RectTransform> mapBound;
    engine::Vector2 multiply{1, 1}, division{1, 1}, addPos{0, 0};
    float pMap = 0;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::Transform> camPivot;
    std::shared_ptr<const ZOR::Mobile::GameModels::MinimapSettingObject> setting;
    bool isDragging = false;
    engine::Vector2 dragStartPosition;
    engine::Ref<engine::Button> toggleFocusButton;
    bool isFocusOnPlayerEnabled = true;
    std::int32_t pressCount = 0;
    std::vector<float> scales{1, 1.25f, 1.5f};
    // The big map's zoom; while it is away from its default the focus button shows too.
    engine::Ref<MapZoom> mapZoom;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void ToggleMinimapScale();
    void ToggleFocusOnPlayer();
    void SetMinimapScale(float scale);
    engine::Vector2 GetScaledPosition(engine::Vector3 position) const;
    engine::Vector3 GetWorldPosition(engine::Vector2 mapPoint) const;
    void HandleMapClick(engine::Vector2 screenPoint);

private:
    void InitializeMinimap();
    void HandlePointer();
    static void Centre(engine::RectTransform& marker, engine::Vector2 mapPoint);
    void HideMarks() const;
    engine::Task HideMarksOnArrival(engine::Ref<engine::NavMeshAgent> agent,
                                    engine::Vector3 destination);

    std::string loadedScene_;
    bool pressed_ = false;
};

}  // namespace ui
