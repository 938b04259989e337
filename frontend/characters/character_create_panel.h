/*
 * Turns presses on the creation panel into the choices for a new character. The handlers without
 * parameters, which a button can call directly, each pass a fixed number to one shared handler per
 * kind of choice, so class, school, hair, face and colour are each handled in a single place. The
 * button, picture and path lists run in parallel: index k means the same choice in each list of
 * its kind. The scene builder fills these fields before the panel is first shown.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace engine {
class Renderer;
}

namespace frontend {

// The creation panel: class, school, hair, face and hair-colour choices on two previews.
class CharacterCreatePanel : public engine::Component {
public:
    // The scene makes this many hair buttons and also this many face buttons, with one male
    // picture path for each.
    static constexpr int HairStyles = 6;
    // One fewer than HairStyles: the female path lists end at index 4, so button 5 has a male
    // picture only.
    static constexpr int FemaleStyles = 5;
    // Matches OnHairColor0Click to OnHairColor8Click; a tenth colour needs a tenth handler as
    // well.
    static constexpr int HairColours = 9;

    engine::Ref<engine::Transform> CharCreationSpawn;
    engine::ObjectTemplate malePreview;
    engine::ObjectTemplate femalePreview;
    engine::Ref<engine::GameObject> playerMale;
    engine::Ref<engine::GameObject> playerFemale;
    std::vector<engine::Ref<engine::Button>> charClassBtn;
    std::vector<engine::Ref<engine::Button>> charSchoolBtn;
    std::vector<engine::Ref<engine::Button>> charHairBtn;
    std::vector<engine::Ref<engine::Button>> charFaceBtn;
    std::vector<engine::Ref<engine::Button>> charHairColorBtn;
    // Sprite paths of the button pictures.
    std::vector<std::string> charSpriteMaleLogoHair;
    std::vector<std::string> charSpriteMaleLogoFace;
    std::vector<std::string> charSpriteFemaleLogoHair;
    std::vector<std::string> charSpriteFemaleLogoFace;
    // Entry k is the image on the object of charHairBtn[k] itself, not a child of it;
    // charFaceRenderer pairs with charFaceBtn in the same way.
    std::vector<engine::Ref<engine::Image>> charHairRenderer;
    std::vector<engine::Ref<engine::Image>> charFaceRenderer;
    engine::Ref<engine::Renderer> hairRenderer;

    void Start() override;
    void Update() override;

    void OnClassButtonClick();
    void OnMaleButtonClick();
    void OnFemaleButtonClick();
    void OnClickCreateButton();
    void OnClickBackButton();
    // Class values double (1, 2, 4, 8) and are not button indexes: 8 would run past the four class
    // buttons.
    void OnBrawlerClick() { ChooseClass(1); }
    void OnSwordsmanClick() { ChooseClass(2); }
    void OnArcherClick() { ChooseClass(4); }
    void OnShamanClick() { ChooseClass(8); }
    void ResetData();
    // Schools count up from 0, unlike the classes, so the numbers 0 to 2 match the order in which
    // the scene adds the school backgrounds.
    void OnSacredGateClick() { ChooseSchool(0); }
    void OnMysticPeakClick() { ChooseSchool(1); }
    void OnPhoenixClick() { ChooseSchool(2); }
    void OnSchoolButtonClick() {}
    // K = 0..5 of the hair and face buttons, 0..8 of the colour buttons.
    void OnHairClick(int k);
    void OnFaceClick(int k);
    void OnHairColorClick(int k);
    void ChangeAllHairColors(engine::Color colour);
    void OnHair0Click() { OnHairClick(0); }
    void OnHair1Click() { OnHairClick(1); }
    void OnHair2Click() { OnHairClick(2); }
    void OnHair3Click() { OnHairClick(3); }
    void OnHair4Click() { OnHairClick(4); }
    void OnHair5Click() { OnHairClick(5); }
    void OnFace0Click() { OnFaceClick(0); }
    void OnFace1Click() { OnFaceClick(1); }
    void OnFace2Click() { OnFaceClick(2); }
    void OnFace3Click() { OnFaceClick(3); }
    void OnFace4Click() { OnFaceClick(4); }
    void OnFace5Click() { OnFaceClick(5); }
    void OnHairColor0Click() { OnHairColorClick(0); }
    void OnHairColor1Click() { OnHairColorClick(1); }
    void OnHairColor2Click() { OnHairColorClick(2); }
    void OnHairColor3Click() { OnHairColorClick(3); }
    void OnHairColor4Click() { OnHairColorClick(4); }
    void OnHairColor5Click() { OnHairColorClick(5); }
    void OnHairColor6Click() { OnHairColorClick(6); }
    void OnHairColor7Click() { OnHairColorClick(7); }
    void OnHairColor8Click() { OnHairColorClick(8); }

private:
    void ChooseClass(int charClass);
    void ChooseSchool(int school);
    void SetStyleButtons(bool interactable);
    void SetPictures(const std::vector<std::string>& hair, const std::vector<std::string>& face,
                     int count);
    // Shows child `index` of a preview's group ("Hairs", "Faces", "Preparatory") only.
    static void ShowOnly(engine::GameObject* preview, const char* group, int index);
    // Every hair variant beside the renderer's object takes the colour.
    static void ColourHair(engine::Renderer* renderer, engine::Color colour);
};

}  // namespace frontend
