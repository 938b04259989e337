/*
 * Prepares JSON text for the exported tables and writes it to disk. Filter parses a text, strips
 * the unwanted keys through Drop and prints it again. SaveToJsonFile does no filtering of its own,
 * so that step has to come first.
 */
#include "app/gamedata/data_table_writer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "models/helpers/file_helper.h"

namespace app {

using namespace ZOR::Mobile;
using namespace ZOR::Mobile::GameModels;

namespace {

// Changes the tree in place. A matching key goes with its whole subtree: with "tag" left out,
// {"a":[{"tag":1,"b":2}]} becomes {"a":[{"b":2}]}.
void Drop(Json::JsonValue& value, std::span<const std::string_view> leaveOut) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end();) {
            const bool left =
                std::find(leaveOut.begin(), leaveOut.end(), it.key()) != leaveOut.end();
            if (left) {
                // erase returns the position after the removed member, so only the other branch
                // increments.
                it = value.erase(it);
            } else {
                Drop(it.value(), leaveOut);
                ++it;
            }
        }
    } else if (value.is_array()) {
        for (auto& element : value)
            Drop(element, leaveOut);
    }
}

}  // namespace

std::string DataTableWriter::Filter(std::string_view json,
                                    std::span<const std::string_view> leaveOut) {
    Json::JsonValue value = Json::JsonSerializer::Parse(json);
    Drop(value, leaveOut);
    return value.dump(2);
}

std::filesystem::path DataTableWriter::SaveToJsonFile(const std::filesystem::path& gameDataFolder,
                                                      std::string_view fileName,
                                                      std::string_view folder,
                                                      std::string_view json) {
    std::filesystem::path path = gameDataFolder;
    if (!folder.empty())
        path /= folder;
    // The ending is appended, not set as an extension, so "a.b" becomes "a.b.json".
    path /= std::string(fileName) + ".json";
    auto [ok, message] = Helper::FileHelper::WriteJsonFile(path, json);
    if (!ok)
        throw std::runtime_error(message);
    engine::Log::Info("Database exported to JSON: " + path.string());
    return path;
}

}  // namespace app
