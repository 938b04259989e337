#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "frontend/data/game_data_manager.h"
#include "models/enums/item_enums.h"
#include "ui/looks/i_character_base_body.h"

namespace ui {

// The bare body under the pieces: prepared faces and hair styles, hair colour and the body
// parts a piece covers. Shared by the own, the preview and the other players' bodies.
class BaseBody : public engine::Component, public ICharacterBaseBody {
public:
    std::vector<engine::Ref<engine::GameObject>> charFace;
    std::vector<engine::Ref<engine::GameObject>> charHair;
    engine::Ref<engine::Renderer> charArmor;
    engine::Ref<engine::Renderer> charPants;
    engine::Ref<engine::Renderer> charGloves;
    engine::Ref<engine::Renderer> charBoots;
    // One hair renderer; every child of its parent is hair.
    engine::Ref<engine::Renderer> hairRenderer;

    static engine::Color GetHairColor(int index);
    void ChangeAllHairColors(engine::Color colour);
    // Every renderer beside `hair` takes the colour on all its materials.
    static void ColourHairBeside(engine::Renderer* hair, engine::Color colour);

    // An index outside the prepared objects shows the last one.
    void ShowHair(int index) override;
    void ShowFace(int index) override;
    void RenderHairColor(int index) override;

    // The base-body part a piece at that wear position covers; none for head gear and hands.
    engine::Renderer* PartAt(ZOR::Mobile::Enumerators::WearPositionEnum position) const;

protected:
    // Face, hair and colour from the unit on this object, else from the chosen character.
    void DressFromRecord(const frontend::CharacterSelectDataSO* chosen);
};

// The own player's body in the world and a selection preview's body.
class CharacterBaseBody final : public BaseBody {
public:
    static inline engine::Ref<CharacterBaseBody> instance;

    void Awake() override;
    void Start() override;
};

// Another player's body.
class CharacterBaseBodyClient final : public BaseBody {
public:
    static inline engine::Ref<CharacterBaseBodyClient> instance;
    engine::Ref<frontend::GameDataManager> gameDataManager;

    void Awake() override;
    void Start() override;
};

}  // namespace ui
