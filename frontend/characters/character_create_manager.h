#pragma once

#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "frontend/characters/status_message.h"

namespace frontend {

// The creation panel's name field and confirmation.
class CharacterCreateManager : public StatusMessageWithLinks {
public:
    static inline engine::Ref<CharacterCreateManager> Instance;
    static constexpr int NameLimit = 11;
    static constexpr const char* RestrictedNameText = "Restricted names are not allowed.";

    engine::Ref<engine::InputField> _nameField;

    void Awake() override;
    void Start() override;
    // Bound to the confirm button.
    void CreateCharacter();
};

}  // namespace frontend
