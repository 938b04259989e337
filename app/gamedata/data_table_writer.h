#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "models/data/json_serializer.h"

namespace app {

// Writes game-data files the way the developer exports do: the record's description, minus
// every member of a left-out name at any depth, indented by two blanks per level.
class DataTableWriter {
public:
    // The engine's own members of every asset.
    static constexpr std::array<std::string_view, 2> TableLeaveOut{"name", "hideFlags"};
    // The engine's members of components and vectors, and the authoring labels.
    static constexpr std::array<std::string_view, 12> LevelLeaveOut{
        "name",    "hideFlags",          "useGUILayout", "runInEditMode",
        "enabled", "isActiveAndEnabled", "transform",    "gameObject",
        "tag",     "normalized",         "magnitude",    "sqrMagnitude"};

    template <typename T>
    static std::string ToJson(const T& value, std::span<const std::string_view> leaveOut) {
        return Filter(ZOR::Mobile::Json::JsonSerializer::Serialize(value, false), leaveOut);
    }

    // Drops the left-out keys from a JSON text and indents it.
    static std::string Filter(std::string_view json, std::span<const std::string_view> leaveOut);

    // Replaces gameDataFolder/folder/fileName".json" (no folder joined when folder is empty),
    // logs "Database exported to JSON: " and the path, and returns the path. Throws
    // std::runtime_error when the folder is missing or cannot be written.
    static std::filesystem::path SaveToJsonFile(const std::filesystem::path& gameDataFolder,
                                                std::string_view fileName, std::string_view folder,
                                                std::string_view json);
};

}  // namespace app
