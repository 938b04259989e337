/*
 * Keeps a light's settings as plain values; the setters store what they are given, without
 * clamping.
 */
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

// Spot has the value 0, so a zero-initialised LightType is Spot, although a new Light starts as
// Point.
enum class LightType : std::uint8_t { Spot, Directional, Point };

class Light final : public Component {
public:
    LightType type() const { return type_; }
    void SetType(LightType t) { type_ = t; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float intensity() const { return intensity_; }
    void SetIntensity(float v) { intensity_ = v; }
    float range() const { return range_; }
    void SetRange(float v) { range_ = v; }
    float spotAngle() const { return spotAngle_; }
    void SetSpotAngle(float degrees) { spotAngle_ = degrees; }

private:
    LightType type_ = LightType::Point;
    Color color_ = Color::white();
    float intensity_ = 1;
    float range_ = 10;
    // Kept whatever the type, so switching away from Spot and back loses nothing.
    float spotAngle_ = 30;
};

}  // namespace engine
