#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "frontend/web/response.h"
#include "models/character/char_data.h"

namespace frontend {

// The list of the account's characters: one slot and one preview per character.
class CharacterSelectionData : public engine::Component {
public:
    using CharData = ZOR::Mobile::GameModels::DTM::CharData;

    // Entries of the list a preview is dressed from.
    static constexpr std::size_t EquipmentSlots = 7;
    static constexpr double DressDelaySeconds = 0.1;

    // Each slot holds, in hierarchy order, three labels (name, level, school and class), at
    // least eleven images (2 the experience bar, 4-6 the school badges, 7-10 the class
    // badges) and a button.
    std::vector<engine::Ref<engine::GameObject>> _CharSelectList;
    // 0 the male preview, 1 the female one.
    std::vector<engine::ObjectTemplate> characterTemplates;
    std::vector<engine::Ref<engine::Transform>> _characterSpawnAreaMale;
    std::vector<engine::Ref<engine::Transform>> _characterSpawnAreaFemale;
    engine::Ref<engine::Button> _createButton;
    engine::Ref<engine::Button> _deleteButton;
    engine::Ref<engine::Button> _startButton;
    engine::Ref<engine::Label> _createRemain;
    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<engine::GameObject>> charGo;
    std::vector<engine::Ref<engine::GameObject>> effectGo;
    // The animator's idle parameter names (scene data, as the world's animation names).
    std::string idleNoWeapon = "idleNoWeapon";
    std::string idleWithWeapon = "idleWithWeapon";

    void Start() override;

    void FetchCharacterData();
    void OnFetchCharacterDataRequestComplete(const Response& response);
    void OnCharListClick(std::int32_t index, const std::shared_ptr<CharData>& entry,
                         engine::GameObject* preview);
    void SetSelectedData(const std::shared_ptr<CharData>& entry);
    void SetCreateButton(std::int32_t remain);
    void ResourcesLoader(const std::string& path);

private:
    void FillSlot(std::size_t index, const std::shared_ptr<CharData>& entry);
    // Back to empty slots before a list is shown again.
    void ClearSlots();
    engine::Task DressLater(std::shared_ptr<CharData> entry,
                            engine::Ref<engine::GameObject> preview);
    // Dresses the preview from the entry's equipment; true when the right hand holds a weapon.
    static bool Dress(const CharData& entry, engine::GameObject& preview);
    void ShowListProblem(const Response& response);
};

}  // namespace frontend
