#include "frontend/characters/character_create_manager.h"

#include "engine/core/log.h"
#include "frontend/account/authentication.h"
#include "frontend/characters/character_selection_instance.h"
#include "frontend/data/game_data_manager.h"
#include "ui/chat/i_name_filter.h"

namespace frontend {

void CharacterCreateManager::Awake() {
    Instance = this;
}

void CharacterCreateManager::Start() {
    if (auto* field = _nameField.get())
        field->SetCharacterLimit(NameLimit);
}

void CharacterCreateManager::CreateCharacter() {
    auto* field = _nameField.get();
    const std::string name = field ? field->text() : std::string();
    const ui::INameFilter* filter = ui::INameFilter::Instance.get();
    if (!filter)
        engine::Log::Warning("No word filter to check the character name with.");
    auto* hub = CharacterSelectionInstance::instance.get();
    if (filter && !filter->FilterIGN(name)) {
        FetchResponseStatus(RestrictedNameText);
        if (hub)
            hub->ShowMessagePanel(true);
        return;
    }
    auto* data = GameDataManager::instance.get();
    if (!hub || !data)
        return;
    hub->ShowBusy(true);
    hub->ClearMessage();
    const auto& creation = data->CreationData();
    if (auto* auth = hub->authentication.get())
        auth->CreateCharacterUser(name, creation.m_charClass, creation.m_school,
                                  creation.m_hairType, creation.m_hairColorType,
                                  creation.m_faceType);
}

}  // namespace frontend
