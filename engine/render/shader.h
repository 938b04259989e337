#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/data_asset.h"

namespace engine {

// A shader as materials see it: its name, its tags ("RenderType", "Queue", ...) and the
// render queue its materials start with. Loaded by resource path like any data asset.
class Shader : public DataAsset {
public:
    Shader() = default;
    Shader(std::string shaderName, std::map<std::string, std::string, std::less<>> tags = {},
           int renderQueue = 2000)
        : tags_(std::move(tags)), renderQueue_(renderQueue) {
        name = std::move(shaderName);
    }

    int renderQueue() const { return renderQueue_; }
    // The tag's value, or empty.
    std::string GetTag(std::string_view tag) const {
        auto it = tags_.find(tag);
        return it == tags_.end() ? std::string() : it->second;
    }

private:
    std::map<std::string, std::string, std::less<>> tags_;
    int renderQueue_ = 2000;
};

}  // namespace engine
