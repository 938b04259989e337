#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "ui/chat/chat_macro_store.h"

namespace ui {

// One quick-chat button's text.
class MacroChatData : public engine::DataAsset {
public:
    std::string buttonText;
};

// The quick-chat texts in button order, with their per-character file.
class MacroChatDataList : public engine::DataAsset, public ChatMacroStore {
public:
    static constexpr const char* FileName = "chatMacro.save";
    static constexpr const char* ClearedText = "HOLD TO EDIT";

    // Set when the list is loaded.
    static inline std::weak_ptr<MacroChatDataList> instance;

    std::vector<std::shared_ptr<MacroChatData>> chatMacro;

    void Load() override;
    void Save() override;
    void Clear() override;

    // The chosen character's file; none (with a log line) when the character id could name
    // another folder.
    static std::optional<std::string> FilePath();
};

}  // namespace ui
