#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

// The chosen character's own files: its folder is the persistent data folder plus its id.

// Whether a character id may name a folder: [A-Za-z0-9_-]+.
bool IsFolderName(std::string_view id);

// The chosen character's file of that name; none, with a log line naming `what`, when the
// character id could name another folder or the file name holds a path part.
std::optional<std::string> CharacterFilePath(std::string_view fileName, std::string_view what);

// Creates the file's folder when missing and replaces the file atomically. Throws
// engine::IOException when it cannot.
void WriteCharacterFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace frontend
