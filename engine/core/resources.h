#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/data_asset.h"
#include "engine/core/object_template.h"

namespace engine {

// Content by resource path: object templates, data assets and texts. Texts not registered are
// read from the data folder's "Resources" folder (the path with ".txt", ".json" or as is).
class Resources {
public:
    static void RegisterTemplate(std::string path, ObjectTemplate t);
    static void RegisterAsset(std::string path, std::shared_ptr<DataAsset> asset);
    static void RegisterText(std::string path, std::string text);

    // nullptr (and no log) when missing.
    static const ObjectTemplate* LoadTemplate(std::string_view path);
    static std::shared_ptr<DataAsset> LoadAsset(std::string_view path);
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadAsset(path));
    }
    static std::optional<std::string> LoadText(std::string_view path);
};

}  // namespace engine
