#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/data_asset.h"
#include "engine/core/resources.h"

namespace engine {

// A sound by resource name; headless, only its length is kept.
class AudioClip : public DataAsset {
public:
    AudioClip(std::string clipName, float lengthSeconds) : length_(lengthSeconds) {
        name = std::move(clipName);
    }
    float length() const { return length_; }

    // The clip registered under `path`, or nullptr.
    static std::shared_ptr<AudioClip> Load(std::string_view path) {
        return Resources::Load<AudioClip>(path);
    }

private:
    float length_;
};

}  // namespace engine
