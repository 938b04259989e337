#pragma once

namespace ui {

// What the container holder needs of the chat macros when the application quits.
class ChatMacroStore {
public:
    virtual ~ChatMacroStore() = default;
    virtual void Save() = 0;
    virtual void Clear() = 0;
};

}  // namespace ui
