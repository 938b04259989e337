#pragma once

#include <array>

#include "engine/render/virtual_camera_base.h"

namespace engine {

// Orbits its follow target on three stacked rings (top, middle, bottom). The horizontal axis
// turns it around the target in degrees; the vertical axis (0 bottom .. 1 top) slides it
// between the rings.
class FreeLookCamera final : public VirtualCameraBase {
public:
    struct Orbit {
        float height = 0;
        float radius = 0;
    };
    struct AxisState {
        float value = 0;
        float minValue = 0;
        float maxValue = 1;
        bool wrap = false;
    };
    static constexpr int kTop = 0;
    static constexpr int kMiddle = 1;
    static constexpr int kBottom = 2;

    std::array<Orbit, 3>& orbits() { return orbits_; }
    const std::array<Orbit, 3>& orbits() const { return orbits_; }
    AxisState& xAxis() { return x_; }
    AxisState& yAxis() { return y_; }
    const AxisState& xAxis() const { return x_; }
    const AxisState& yAxis() const { return y_; }

    // The ring at the vertical axis value.
    Orbit CurrentOrbit() const;

protected:
    Vector3 ComputePosition(float deltaTime) override;

private:
    static void Normalize(AxisState& a);

    std::array<Orbit, 3> orbits_{{{4.5f, 1.75f}, {2.5f, 3.0f}, {0.4f, 1.3f}}};
    AxisState x_{0, -180, 180, true};
    AxisState y_{0.5f, 0, 1, false};
};

}  // namespace engine
