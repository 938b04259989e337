/*
 * Builds the list of quick-chat texts from the shipped asset, then reads, writes or resets those
 * texts for the chosen character. FromAsset creates the entries and has to come before Load, which
 * only overwrites entries that exist and passes their count to the reader. Clear changes memory
 * alone, so the saved file keeps the old texts until Save runs.
 */
#include "ui/chat/macro_chat_data_list.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/platform/file_system.h"
#include "frontend/data/character_files.h"
#include "models/assets/json_asset_loader.h"
#include "ui/chat/chat_macro_file.h"

namespace ui {

std::shared_ptr<MacroChatDataList> MacroChatDataList::FromAsset() {
    const auto texts = ZOR::Mobile::GameModels::JsonAssetLoader::Load<ChatMacroStartingTexts>(
        ChatMacroStartingTexts::Path);
    auto list = std::make_shared<MacroChatDataList>();
    for (const std::string& text : texts->buttonText) {
        auto entry = std::make_shared<MacroChatData>();
        entry->buttonText = text;
        list->chatMacro.push_back(std::move(entry));
    }
    // The static reference is weak, so the caller has to keep the returned pointer or the list is
    // destroyed.
    instance = list;
    return list;
}

std::optional<std::string> MacroChatDataList::FilePath() {
    return frontend::CharacterFilePath(FileName, "Chat macros");
}

void MacroChatDataList::Load() {
    const auto path = FilePath();
    if (!path)
        return;
    // A character without a file keeps the texts already in the list.
    if (!engine::File::Exists(*path)) {
        engine::Log::Info("No saved data found.");
        return;
    }
    try {
        const auto read =
            chat_macro_file::Read(engine::File::ReadAllBytes(*path), chatMacro.size());
        if (!read.intact)
            engine::Log::Warning("Chat macros: the saved file is damaged; read what came before.");
        for (std::size_t i = 0; i < read.texts.size(); ++i) {
            if (chatMacro[i])
                chatMacro[i]->buttonText = read.texts[i];
        }
    } catch (const std::exception& e) {
        engine::Log::Error("Chat macros: {}", e.what());
    }
}

void MacroChatDataList::Save() {
    const auto path = FilePath();
    if (!path)
        return;
    std::vector<std::string> texts;
    // A null entry is written as empty text so that later buttons keep their position: A, null, C
    // is saved as A, empty, C.
    for (const auto& entry : chatMacro)
        texts.push_back(entry ? entry->buttonText : std::string());
    try {
        frontend::WriteCharacterFile(*path, chat_macro_file::Write(texts));
    } catch (const std::exception& e) {
        engine::Log::Error("Chat macros: {}", e.what());
    }
}

void MacroChatDataList::Clear() {
    for (const auto& entry : chatMacro) {
        if (entry)
            entry->buttonText = ClearedText;
    }
}

}  // namespace ui
