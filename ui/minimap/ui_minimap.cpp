/*
 * Converts between world and map points, keeps the player's markers current and turns taps on the
 * big map into walks. FixedUpdate finds the player and reloads the settings when the scene
 * changes; Update handles the pointer once a player is known; LateUpdate centres the small map. A
 * tap travels from HandlePointer to HandleMapClick, which asks the player to move and shows the
 * destination marks. They go away on arrival or when the player's action is no longer a move.
 * Everything placed on a picture goes through the same per-axis factors, loaded from the scene's
 * settings asset.
 */
#include "ui/minimap/ui_minimap.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/nav/nav_mesh.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform_utility.h"
#include "ui/hud/i_hud_hub.h"
#include "ui/minimap/map_zoom.h"
#include "world/actors/i_local_player.h"

namespace ui {

using ZOR::Mobile::Enumerators::ActionEnums;

namespace {

world::ILocalPlayer* LocalPlayer(engine::GameObject* player) {
    // Accepts null, so callers need to test the returned controller only.
    return player ? player->GetComponent<world::ILocalPlayer>() : nullptr;
}

bool HasZero(engine::Vector2 v) {
    // One zero axis is enough to refuse, since each axis is converted on its own.
    return v.x == 0 || v.y == 0;
}

// The primary button's or the first touch's state this frame.
struct Pointer {
    bool down = false, held = false, up = false;
    engine::Vector2 position;
};

Pointer ReadPointer() {
    Pointer p;
    // Touch wins over the mouse while a finger is down. A cancelled touch counts as a release, so
    // a press cannot stay open.
    if (engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        p.position = touch.position;
        p.down = touch.phase == engine::TouchPhase::Began;
        p.up =
            touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
        p.held = !p.down && !p.up;
        return p;
    }
    p.position = engine::Input::mousePosition();
    p.down = engine::Input::GetMouseButtonDown(0);
    p.up = engine::Input::GetMouseButtonUp(0);
    p.held = engine::Input::GetMouseButton(0) && !p.down;
    return p;
}

}  // namespace

void UIMinimap::Awake() {
    isFocusOnPlayerEnabled = true;
    if (engine::Camera* camera = engine::Camera::main())
        camPivot = &camera->transform();
    InitializeMinimap();
    // The starting step may be set from outside, so it is checked against the list before
    // indexing; 0 selects the first scale.
    if (!scales.empty() && pressCount >= 0 && static_cast<std::size_t>(pressCount) < scales.size())
        SetMinimapScale(scales[static_cast<std::size_t>(pressCount)]);
    if (engine::Button* button = toggleFocusButton.get())
        button->onClick.AddListener([self = engine::Ref<UIMinimap>(this)] {
            if (UIMinimap* m = self.get())
                m->ToggleFocusOnPlayer();
        });
}

void UIMinimap::InitializeMinimap() {
    // Remembered before loading, so a scene without usable settings is tried once and not again in
    // every FixedUpdate.
    loadedScene_ = engine::SceneManager::GetActiveScene().name();
    const std::string path = SettingsFolder + loadedScene_;
    auto loaded = engine::Resources::Load<ZOR::Mobile::GameModels::MinimapSettingObject>(path);
    if (!loaded) {
        engine::Log::Warning("No minimap settings at '{}'; the map shows no picture.", path);
        setting = nullptr;
        return;
    }
    // A zero factor would divide by zero one way or the other.
    if (HasZero(loaded->multiply) || HasZero(loaded->division)) {
        engine::Log::Warning("Minimap settings '{}' have a zero scale factor; refused.", path);
        // A null setting makes HandleMapClick refuse taps, while multiply and division keep their
        // earlier values, 1 at the start.
        setting = nullptr;
        return;
    }
    setting = loaded;
    for (const auto& image : {miniMapImage, bigMapImage})
        if (engine::Image* i = image.get())
            i->sprite = setting->minimapName;
    multiply = setting->multiply;
    division = setting->division;
    addPos = setting->additionToPosition;
    pMap = setting->playerInMap;
}

void UIMinimap::ToggleMinimapScale() {
    if (scales.empty())
        return;
    // Wraps round: with three scales, step 2 goes to 3 % 3 = 0. The test above also keeps the
    // modulo from dividing by zero.
    pressCount = (pressCount + 1) % static_cast<std::int32_t>(scales.size());
    SetMinimapScale(scales[static_cast<std::size_t>(pressCount)]);
}

void UIMinimap::ToggleFocusOnPlayer() {
    // Switches on only; a drag in HandlePointer switches it off.
    isFocusOnPlayerEnabled = true;
}

void UIMinimap::SetMinimapScale(float scale) {
    if (engine::Image* image = miniMapImage.get())
        image->transform().SetLocalScale({scale, scale, scale});
}

engine::Vector2 UIMinimap::GetScaledPosition(engine::Vector3 position) const {
    // World x and z become map x and y, and height is dropped. With multiply 2, division 4 and
    // addPos 10, world 100 becomes 100 * 2 / 4 + 10 = 60.
    return {position.x * multiply.x / division.x + addPos.x,
            position.z * multiply.y / division.y + addPos.y};
}

engine::Vector3 UIMinimap::GetWorldPosition(engine::Vector2 mapPoint) const {
    // The exact inverse of GetScaledPosition: (60 - 10) * 4 / 2 gives 100 again. The two must
    // change together. Height is unknown here and set to 0.
    return {(mapPoint.x - addPos.x) * division.x / multiply.x, 0,
            (mapPoint.y - addPos.y) * division.y / multiply.y};
}

void UIMinimap::Centre(engine::RectTransform& marker, engine::Vector2 mapPoint) {
    marker.transform().SetLocalPosition({mapPoint.x, mapPoint.y, 0});
    if (engine::Transform* layer = marker.transform().parent()) {
        // The layer moves against the marker by the scaled distance, which puts the marker on the
        // origin of the layer's parent. A point (30, -20) at scale 5 moves the layer to (-150,
        // 100).
        const engine::Vector3 scale = layer->localScale();
        layer->SetLocalPosition({-(mapPoint.x * scale.x), -(mapPoint.y * scale.y), 0});
    }
}

void UIMinimap::Update() {
    // Presses and releases last one frame, so they are read every frame.
    if (player)
        HandlePointer();
}

void UIMinimap::HandlePointer() {
    const Pointer p = ReadPointer();
    if (p.down) {
        // Held and released states count only after a press seen here, so a press begun before the
        // player was found is ignored.
        pressed_ = true;
        dragStartPosition = p.position;
        isDragging = false;
    } else if (p.held && pressed_) {
        const engine::RectTransform* bound = mapBound.get();
        // Small jitter stays a tap: a move of 3 by 4 is exactly 5 and not yet a drag. Once set,
        // isDragging holds until release, even if the pointer returns to its start.
        if (engine::Vector2::Distance(p.position, dragStartPosition) > DragThreshold && bound &&
            engine::RectTransformUtility::RectangleContainsScreenPoint(*bound, p.position)) {
            isDragging = true;
            // Otherwise the next FixedUpdate would pull the map back to the player.
            isFocusOnPlayerEnabled = false;
        }
    } else if (p.up && pressed_) {
        pressed_ = false;
        const engine::Canvas* open = parentGameMap.get();
        // Must read isDragging before it is cleared below, or the end of a drag would count as a
        // tap.
        if (open && open->enabled() && !isDragging)
            HandleMapClick(p.position);
        isDragging = false;
    }
}

void UIMinimap::FixedUpdate() {
    if (engine::SceneManager::GetActiveScene().name() != loadedScene_)
        InitializeMinimap();
    if (!player) {
        // The hub may not have its player yet, in which case the search repeats on the next fixed
        // step.
        const IHudHub* hub = IHudHub::Instance.get();
        const engine::Transform* coordinate = hub ? hub->playerCoordinate().get() : nullptr;
        if (!coordinate)
            return;
        player = &coordinate->gameObject();
    }
    engine::GameObject* body = player.get();
    if (!body)
        return;
    // HandleMapClick shows the marks only for an enabled agent, so an open map keeps it enabled.
    if (const engine::Canvas* open = parentGameMap.get(); open && open->enabled())
        if (auto* agent = body->GetComponent<engine::NavMeshAgent>())
            agent->SetEnabled(true);
    const engine::Vector2 point = GetScaledPosition(body->transform().position());
    if (engine::RectTransform* marker = playerInBigMap.get()) {
        // With focus on, the whole layer follows the player; with it off, only the marker moves
        // and the dragged view stays put.
        if (isFocusOnPlayerEnabled)
            Centre(*marker, point);
        else
            marker->transform().SetLocalPosition({point.x, point.y, 0});
    }
    const MapZoom* zoom = mapZoom.get();
    // Shown when there is something to undo: a dragged view or a changed zoom.
    if (engine::Button* button = toggleFocusButton.get())
        button->gameObject().SetActive(!isFocusOnPlayerEnabled || (zoom && !zoom->AtDefaultZoom()));
    // The markers turn with the camera, not with the body. A pMap of 90 and a yaw of 30 give a
    // rotation of 60.
    const float yaw = camPivot ? camPivot->eulerAngles().y : 0;
    for (const auto& marker : {playerInBigMap, playerInMiniMap})
        if (engine::RectTransform* m = marker.get())
            m->transform().SetLocalEulerAngles({0, 0, pMap - yaw});
}

void UIMinimap::LateUpdate() {
    engine::GameObject* body = player.get();
    if (!body)
        return;
    // The small map ignores the focus flag and is centred on every frame.
    if (engine::RectTransform* marker = playerInMiniMap.get())
        Centre(*marker, GetScaledPosition(body->transform().position()));
    const world::ILocalPlayer* controller = LocalPlayer(body);
    // Covers walks that are broken off, where the arrival distance is never reached.
    if (controller && controller->GetAction() != ActionEnums::GLAT_MOVE)
        HideMarks();
}

void UIMinimap::HideMarks() const {
    for (const auto& mark : {destMarkInBigMap, destMarkInMiniMap})
        if (engine::GameObject* m = mark.get())
            m->SetActive(false);
}

void UIMinimap::HandleMapClick(engine::Vector2 screenPoint) {
    engine::GameObject* body = player.get();
    world::ILocalPlayer* controller = LocalPlayer(body);
    if (!controller || !controller->IsValidBody() || !setting)
        return;
    // A release over the visible focus button belongs to that button and must not also start a
    // walk.
    if (const engine::Button* button = toggleFocusButton.get();
        button && button->gameObject().activeInHierarchy() &&
        engine::RectTransformUtility::RectangleContainsScreenPoint(
            engine::RectTransform::Of(button->gameObject()), screenPoint))
        return;
    const engine::Image* picture = bigMapImage.get();
    const engine::RectTransform* bound = mapBound.get();
    engine::Vector2 local;
    // The point must lie in the visible bound, not merely on the picture, which can extend beyond
    // it. The conversion to the picture's local space takes out the layer's zoom and offset.
    if (!picture || !bound ||
        !engine::RectTransformUtility::RectangleContainsScreenPoint(*bound, screenPoint) ||
        !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(picture->rectTransform(),
                                                                          screenPoint, local))
        return;
    engine::NavMeshHit hit;
    // Snaps the tap to walkable ground within WalkableSearch and supplies the real height. The
    // area index becomes a bit mask: index 3 would give 8.
    if (!engine::Navigation::SamplePosition(GetWorldPosition(local), hit, WalkableSearch,
                                            1 << engine::NavMesh::GetAreaFromName("Walkable")))
        return;
    engine::Log::Info("Clicked World Position: ({:.2f}, {:.2f}, {:.2f})", hit.position.x,
                      hit.position.y, hit.position.z);
    // A refused move leaves the marks untouched.
    if (!controller->OnManualMovement(hit.position))
        return;
    auto* agent = body->GetComponent<engine::NavMeshAgent>();
    if (agent && agent->enabled()) {
        if (engine::GameObject* mark = destMarkInBigMap.get()) {
            // The big mark sits where the finger was, while the small one uses the snapped ground
            // point, converted back to map space.
            engine::RectTransform::Of(*mark).SetScreenPosition(screenPoint);
            mark->SetActive(true);
        }
        if (engine::GameObject* mark = destMarkInMiniMap.get()) {
            const engine::Vector2 point = GetScaledPosition(hit.position);
            mark->transform().SetLocalPosition({point.x, point.y, 0});
            mark->SetActive(true);
        }
    }
    // With no agent the task ends at its first test.
    StartTask(HideMarksOnArrival(engine::Ref<engine::NavMeshAgent>(agent), hit.position));
}

engine::Task UIMinimap::HideMarksOnArrival(engine::Ref<engine::NavMeshAgent> agent,
                                           engine::Vector3 destination) {
    while (true) {
        // Fetched anew on each pass, because the agent can disappear between frames. Both
        // parameters are taken by value, as the task outlives the call that started it.
        const engine::NavMeshAgent* a = agent.get();
        if (!a)
            co_return;
        if (engine::Vector3::Distance(a->transform().position(), destination) <=
            a->stoppingDistance()) {
            HideMarks();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace ui
