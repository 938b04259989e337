#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

// A picture: a sprite by resource path (or a downloaded texture), tinted by its colour, drawn
// whole or filled part-way.
class Image final : public Graphic {
public:
    enum class Type : std::int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod : std::int32_t {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4
    };

    std::string sprite;  // resource path; empty draws a plain rectangle
    std::shared_ptr<const Texture2D> texture;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }

private:
    float fillAmount_ = 1;
};

}  // namespace engine
