/*
 * Adds the look components to characters, each after a check that the object does not already have
 * one. Previews get them through a wrapping template whose function runs on every build, while
 * characters in the world are changed directly.
 */
#include "ui/looks/character_looks.h"

#include <utility>

#include "engine/core/game_object.h"
#include "ui/looks/character_base_body.h"
#include "ui/looks/player_equipment.h"
#include "ui/looks/player_equipment_client.h"
#include "ui/looks/player_equipment_select.h"

namespace ui {

engine::ObjectTemplate WithPreviewLooks(engine::ObjectTemplate preview) {
    // Copied first, because preview is moved into the function below and its name could not be
    // relied on afterwards.
    const std::string name = preview.name();
    return engine::ObjectTemplate(name, [bare = std::move(preview)](engine::GameObject& o) {
        // The wrapped template builds first, so the checks after it can see the components it
        // brought.
        bare.Build(o);
        if (!o.GetComponent<IPlayerEquipmentSelect>())
            o.AddComponent<PlayerEquipmentSelect>();
        if (!o.GetComponent<ICharacterBaseBody>())
            o.AddComponent<CharacterBaseBody>();
    });
}

void AddCharacterLooks(engine::GameObject& character, bool own) {
    if (own) {
        // The check goes by interface, so a component of another class that implements it also
        // prevents the addition.
        if (!character.GetComponent<world::IPlayerEffectContainers>())
            character.AddComponent<PlayerEquipment>();
        if (!character.GetComponent<BaseBody>())
            character.AddComponent<CharacterBaseBody>();
        return;
    }
    if (!character.GetComponent<IPlayerEquipmentClient>())
        character.AddComponent<PlayerEquipmentClient>();
    if (!character.GetComponent<BaseBody>())
        character.AddComponent<CharacterBaseBodyClient>();
}

}  // namespace ui
