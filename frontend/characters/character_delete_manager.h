#pragma once

#include <cstdint>
#include <string>

#include "frontend/characters/status_message.h"

namespace frontend {

// Deletes the chosen character after a confirmation.
class CharacterDeleteManager : public StatusMessageWithLinks {
public:
    std::string selectedCharacterID;
    std::int32_t selectedIndex = 0;

    // Bound to the delete button.
    void DeleteCharacter();

private:
    void ConfirmDeletion();
};

}  // namespace frontend
