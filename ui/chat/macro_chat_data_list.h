#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/data_asset.h"
#include "models/data/json_property.h"
#include "ui/chat/chat_macro_store.h"

namespace ui {

// One quick-chat button's text.
class MacroChatData : public engine::DataAsset {
public:
    std::string buttonText;
};

// The buttons' starting texts, one per button, as the data folder ships them.
class ChatMacroStartingTexts : public engine::DataAsset {
public:
    static constexpr const char* Path = "_ZORClient/Data/UI/ChatMacros";
    std::vector<std::string> buttonText;
    static auto JsonProperties() {
        return std::tuple{
            ZOR::Mobile::Json::Member("buttonText", &ChatMacroStartingTexts::buttonText)};
    }
};

// The quick-chat texts in button order, with their per-character file.
class MacroChatDataList : public engine::DataAsset, public ChatMacroStore {
public:
    static constexpr const char* FileName = "chatMacro.save";
    static constexpr const char* ClearedText = "HOLD TO EDIT";

    // Set when the list is loaded.
    static inline std::weak_ptr<MacroChatDataList> instance;

    std::vector<std::shared_ptr<MacroChatData>> chatMacro;

    // The list of the shipped starting texts, published as `instance`. Throws
    // std::runtime_error when the asset is missing or does not fit.
    static std::shared_ptr<MacroChatDataList> FromAsset();

    void Load() override;
    void Save() override;
    void Clear() override;

    // The chosen character's file; none (with a log line) when the character id could name
    // another folder.
    static std::optional<std::string> FilePath();
};

}  // namespace ui
