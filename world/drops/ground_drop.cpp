/*
 * Gives newly registered item and gold drops their look, label, fall sound and age timer, and
 * takes them away again. The timer and outside callers both end in DestroyObject, which runs the
 * shared removal for either kind. A drop's data, and its item or gold look, must be filled in
 * before it is shown, because the timer, label and sound read them.
 */
#include "world/drops/ground_drop.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/ui/label.h"
#include "models/assets/default_charset.h"
#include "ui/options/i_audio_manager.h"
#include "world/registry/player_handler.h"

namespace world {

namespace {

constexpr float JustFallen = 0.01f;
constexpr const char* DestroyCall = "DestroyObject";

// Schedules the drop's removal after the drop age of the game constants.
template <class Drop>
void ScheduleAge(Drop& drop) {
    // Without the game constants no timer is started, and the drop stays until something else
    // calls DestroyObject.
    const auto* charset = ZOR::Mobile::GameModels::DefaultCharset::instance.get();
    if (!charset || !charset->defaultCharset)
        return;
    drop.Invoke(DestroyCall, static_cast<float>(charset->defaultCharset->maxItemAge),
                [&drop] { drop.DestroyObject(); });
}

void ShowChild(engine::Component& drop, const engine::ObjectTemplate* look) {
    if (look)
        engine::Object::Instantiate(*look, &drop.transform());
}

void WriteLabel(engine::Component& drop, std::string text) {
    if (auto* label = drop.GetComponentInChildren<engine::Label>(true))
        label->SetText(std::move(text));
}

// On the drop's own sound source.
void PlayFall(engine::Component& drop, const std::string& clip) {
    ui::IAudioManager* audio = ui::IAudioManager::instance.get();
    auto* source = drop.GetComponent<engine::AudioSource>();
    if (audio && source)
        audio->PlaySfx(clip, *source);
}

// The ray goes straight down and tests only the Ground layer, so objects on other layers cannot
// stop it.
bool DownToGround(engine::Vector3 from, engine::RaycastHit& hit) {
    return engine::Physics::Raycast(from, {0, -1, 0}, hit, engine::Physics::Infinity,
                                    engine::LayerMask::GetMask({"Ground"}));
}

// Leaves the registry (unless a later drop took the id) and destroys the object, once.
template <class Drop>
void Remove(Drop& drop, bool& removed,
            engine::Component* (PlayerHandler::*get)(std::uint16_t) const,
            void (PlayerHandler::*remove)(std::uint16_t)) {
    if (removed)
        return;
    // Set before the registry is touched, so a second call, such as the age timer after a
    // drop-out, does nothing.
    removed = true;
    if (PlayerHandler* registry = PlayerHandler::Instance.get()) {
        const auto id = static_cast<std::uint16_t>(drop.data.id);
        // If this drop had id 7 and a newer one now holds 7, the pointers differ and the newer
        // entry stays registered.
        if ((registry->*get)(id) == &drop)
            (registry->*remove)(id);
    }
    engine::Object::Destroy(&drop.gameObject());
}

}  // namespace

void GroundItem::DropItem() {
    ScheduleAge(*this);
    // A drop without a definition gets no look and an empty label, but still ages and can be
    // removed.
    if (item)
        ShowChild(*this, engine::Resources::LoadTemplate(item->IconFieldSource));
    WriteLabel(*this, item ? item->Name : std::string());
    if (data.age < JustFallen) {
        soundEffect = FallSound;
        PlayFall(*this, soundEffect);
    }
}

void GroundItem::DestroyObject() {
    Remove(*this, removed_, &PlayerHandler::GetItem, &PlayerHandler::RemoveItem);
}

// Casts down from 100 above the centre, then again from 100 above the ground found, shifted on x
// and z. With centre height 5 and ground at 3, the rays start at 105 and 103. The offsets are
// drawn separately, so range 2 covers a square whose corners lie about 2.83 away.
engine::Vector3 GroundItem::GetRandomGroundPosition(engine::Vector3 centre, float range) {
    engine::RaycastHit hit;
    if (!DownToGround(centre + engine::Vector3{0, 100, 0}, hit))
        return centre;
    const float dx = engine::Random::Range(-range, range);
    const float dz = engine::Random::Range(-range, range);
    const engine::Vector3 first = hit.point;
    if (!DownToGround({first.x + dx, first.y + 100, first.z + dz}, hit))
        return centre;
    return hit.point;
}

void GroundGold::DropMoney() {
    ScheduleAge(*this);
    ShowChild(*this, goldObject);
    WriteLabel(*this, std::to_string(data.amount));
    if (data.age < JustFallen)
        PlayFall(*this, soundEffect);
}

void GroundGold::DestroyObject() {
    Remove(*this, removed_, &PlayerHandler::GetMoney, &PlayerHandler::RemoveMoney);
}

}  // namespace world
