#pragma once

namespace ui {

// What the container holder needs of the chat macros: loading when a character enters the
// world, saving and clearing when the application quits.
class ChatMacroStore {
public:
    virtual ~ChatMacroStore() = default;
    // Reads the chosen character's macro file.
    virtual void Load() = 0;
    virtual void Save() = 0;
    virtual void Clear() = 0;
};

}  // namespace ui
