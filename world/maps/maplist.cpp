/*
 * Finds maps by main id and moves the game to a map's scene. CharactorMoveToMap looks up the
 * entry, and LoadMap makes its checks before it changes anything, then starts the load. When
 * entering, EnterAtGate waits on the scene helper and puts the player on the gate before the
 * callback runs. The static loadingLevel_ links LoadMap to IsLoading, which clears it once that
 * scene is loaded and active.
 */
#include "world/maps/maplist.h"

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "frontend/startup/multi_scene_helper.h"
#include "models/maps/map_files.h"
#include "ui/hud/i_hud_hub.h"
#include "ui/options/i_audio_manager.h"
#include "world/actors/i_local_player.h"
#include "world/maps/gate_list_component.h"

namespace world {

engine::Ref<Maplist> Maplist::instance;

void Maplist::Awake() {
    instance = engine::Ref<Maplist>(this);
}

const ZOR::Mobile::GameModels::Maps* Maplist::FindMapById(std::int32_t mapId) const {
    if (!mapList) {
        engine::Log::Error("Maplist or map array is null.");
        return nullptr;
    }
    const auto* map = FindMap(mapId);
    if (!map)
        engine::Log::Error("Map with ID {0} not found.", mapId);
    return map;
}

const ZOR::Mobile::GameModels::Maps* Maplist::FindMap(std::int32_t mapId) const {
    if (!mapList)
        return nullptr;
    for (const auto& entry : mapList->map) {
        // The result points into the list itself, so it must not be kept across a change of
        // mapList.
        if (entry.MapMidSid.MainId == mapId)
            return &entry;
    }
    return nullptr;
}

void Maplist::CharactorMoveToMap(std::int32_t mapId, std::int32_t gateId, bool entering,
                                 std::function<void()> callback) {
    const auto* map = FindMapById(mapId);
    if (!map) {
        engine::Log::Error("Map with ID {0} not found.", mapId);
        // The callback is dropped, not called, when the map is unknown; the early returns of
        // LoadMap do the same.
        return;
    }
    LoadMap(*map, entering, gateId, std::move(callback));
}

void Maplist::LoadMap(const ZOR::Mobile::GameModels::Maps& map, bool entering, std::int32_t gateId,
                      std::function<void()> callback) {
    using ZOR::Mobile::GameModels::MapFiles;
    // This check and the two after it come before the music stops and loadingLevel_ is set, so a
    // refused load leaves both untouched.
    if (!MapFiles::IsSafeLevelFileName(map.levelFile)) {
        engine::Log::Error(MapFiles::UnsafeLevelFileNameMessage("level file", map.levelFile));
        return;
    }
    // Without a scene the load would never end and every map move would wait for it.
    if (!engine::SceneManager::HasScene(map.levelFile)) {
        engine::Log::Error("LoadMap: the map {} has no scene.", map.levelFile);
        return;
    }
    frontend::MultiSceneHelper* scenes = frontend::MultiSceneHelper::Instance.get();
    if (!scenes) {
        engine::Log::Error("LoadMap: no scene manager to load {}.", map.levelFile);
        return;
    }
    if (ui::IAudioManager* audio = ui::IAudioManager::instance.get())
        audio->StopBgm();
    engine::Image* picture = scenes->LoadingPicture();
    // Set before the load is asked for, so IsLoading answers true from here until the scene is
    // active.
    loadingLevel_ = map.levelFile;
    scenes->NormalSingleSceneLoadAsset(map.levelFile, frontend::LOADTYPE::LOAD, true, false);
    if (picture)
        picture->sprite = map.loadingImage;
    if (ui::IAudioManager* audio = ui::IAudioManager::instance.get())
        audio->PlayBgm(map.bgmFile);
    if (entering) {
        // The task must outlive this scene: it runs on the scene manager.
        scenes->StartTask(EnterAtGate(gateId, std::move(callback)));
        return;
    }
    // This path does not check that the new scene is active; a callback that needs it has to ask
    // IsLoading.
    if (callback)
        callback();
}

engine::Task Maplist::EnterAtGate(std::int32_t gateId, std::function<void()> callback) {
    co_await engine::WaitForSeconds(0.5);
    engine::GameObject* page = engine::GameObject::FindWithTag("GateListPage");
    // Without a tagged page the task ends and the callback never runs, while a page that lacks a
    // GateList still reaches the callback.
    if (!page)
        co_return;
    if (const GateList* gates = page->GetComponent<GateList>())
        MovePlayerToGate(*gates, gateId);
    if (callback)
        callback();
}

void Maplist::MovePlayerToGate(const GateList& gates, std::int32_t gateId) {
    ui::IHudHub* hub = ui::IHudHub::Instance.get();
    engine::Transform* player = hub ? hub->playerCoordinate().get() : nullptr;
    if (!player) {
        engine::Log::Warning("MovePlayerToGate: the own player is not in the map.");
        return;
    }
    // The loop does not stop at a match: if two gates share the id, the player is moved twice and
    // ends on the later one.
    for (const EditGate& gate : gates.editGate) {
        const engine::GameObject* point = gate.point.object.get();
        if (!gate.gateIdName || gate.gateIdName->gateID != gateId || !point)
            continue;
        const engine::Vector3 position = point->transform().position();
        player->SetPosition(position);
        if (ILocalPlayer* own = player->gameObject().GetComponent<ILocalPlayer>())
            own->SendMessagePosition(position);
    }
}

bool Maplist::IsLoading() {
    if (loadingLevel_.empty())
        return false;
    // Both tests are needed, because the scene may be loaded without being the active one yet.
    if (engine::SceneManager::GetActiveScene().name() == loadingLevel_ &&
        engine::SceneManager::IsLoaded(loadingLevel_)) {
        // Once cleared, later calls answer false without asking the scene manager.
        loadingLevel_.clear();
        return false;
    }
    return true;
}

}  // namespace world
