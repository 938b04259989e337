#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// An RGBA8 picture, rows from the top.
class Texture2D {
public:
    Texture2D(int width, int height, std::vector<std::uint8_t> rgba)
        : width_(width), height_(height), pixels_(std::move(rgba)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    // Decodes PNG, JPEG and the other common formats; nullptr when the bytes are no picture.
    static std::shared_ptr<Texture2D> Decode(const std::vector<std::uint8_t>& encoded);

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
