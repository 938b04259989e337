#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "models/enums/character_enums.h"
#include "world/actors/i_avatar.h"
#include "world/registry/cached_component.h"
#include "world/registry/registry_list.h"

namespace world {

// The identity of a character object, own or other.
class Unit : public engine::Component {
public:
    std::optional<RegistryList<Unit>::Node> node;
    std::int32_t unitID = 0;
    std::string charId;
    std::string charName;
    std::int16_t school = 0;
    ZOR::Mobile::Enumerators::CharacterClassEnum charClass{};
    std::int32_t faceType = 0;
    std::int32_t hairType = 0;
    std::int32_t hairColorType = 0;
    bool isPlayersUnit = false;
    engine::Ref<engine::GameObject> self;

    // Hands the own object's position to the HUD hub; that ends the repeated own-unit creation.
    void Start() override;
    // Another player's avatar controller; null on the own unit.
    IAvatar* Avatar() const { return avatar_.Get(*this); }

private:
    CachedComponent<IAvatar> avatar_;
};

}  // namespace world
