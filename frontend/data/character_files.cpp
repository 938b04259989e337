/*
 * Joins the selected character's id and a file name into a path under the persistent data folder,
 * and writes bytes to a path. Both parts are checked before they are joined.
 */
#include "frontend/data/character_files.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/file_system.h"
#include "frontend/data/game_data_manager.h"

namespace frontend {

namespace {

bool IsPlainFileName(std::string_view name) {
    // Refuses ".." anywhere, so "a..b" fails while "a.b" passes.
    return !name.empty() && name != "." && name.find("..") == std::string_view::npos &&
           std::none_of(name.begin(), name.end(), [](char c) {
               // Without the cast, bytes from 0x80 up would be negative where char is signed and
               // would count as control characters.
               return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
           });
}

}  // namespace

bool IsFolderName(std::string_view id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

std::optional<std::string> CharacterFilePath(std::string_view fileName, std::string_view what) {
    const GameDataManager* data = GameDataManager::instance.get();
    // With no data manager the id is empty, which IsFolderName refuses, so that case ends in the
    // warning below.
    const std::string id = data ? data->SelectData().m_id : std::string();
    if (!IsFolderName(id)) {
        engine::Log::Warning("{}: refused the character id as a folder name.", what);
        return std::nullopt;
    }
    if (!IsPlainFileName(fileName)) {
        engine::Log::Warning("{}: refused the file name '{}'.", what, fileName);
        return std::nullopt;
    }
    return engine::Application::persistentDataPath() + "/" + id + "/" + std::string(fileName);
}

void WriteCharacterFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const std::string folder = engine::Path::GetDirectoryName(path);
    // The folder is made on the first write, not when the path is built.
    if (!engine::Directory::Exists(folder))
        engine::Directory::CreateDirectory(folder);
    engine::File::WriteAllBytes(path, bytes);
}

}  // namespace frontend
