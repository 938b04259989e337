#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/resources.h"
#include "models/data/json_serializer.h"

namespace ZOR::Mobile::GameModels {

// Data assets set in the editor travel as JSON texts under the data folder's "Resources".
class JsonAssetLoader {
public:
    // The registered asset of that path, else the asset read from its text and registered.
    // Throws std::runtime_error when there is neither or the text does not fit the asset.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        if (auto registered = engine::Resources::Load<T>(path))
            return registered;
        auto text = engine::Resources::LoadText(path);
        if (!text)
            throw std::runtime_error("No data asset at '" + std::string(path) + "'.");
        auto asset = std::make_shared<T>();
        try {
            Json::JsonSerializer::Populate(*text, *asset);
        } catch (const std::exception& e) {
            throw std::runtime_error("The data asset '" + std::string(path) +
                                     "' cannot be read: " + e.what());
        }
        asset->name = std::string(path.substr(path.rfind('/') + 1));
        engine::Resources::RegisterAsset(std::string(path), asset);
        return asset;
    }
};

}  // namespace ZOR::Mobile::GameModels
