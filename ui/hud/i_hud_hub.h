#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "net/component_slot.h"

namespace ui {

// The HUD hub as the world sees it until the HUD issue brings the real one: the own player's
// position source, the feedback line and the level display.
class IHudHub {
public:
    virtual ~IHudHub() = default;
    // Empty until the own unit has started, and again once its object is gone.
    virtual engine::Ref<engine::Transform> playerCoordinate() const = 0;
    virtual void SetPlayerCoordinate(engine::Ref<engine::Transform> coordinate) = 0;
    // The feedback line, in a colour of the colour table by name.
    virtual void MessageFeedback(const std::string& text, std::string_view colour) = 0;
    virtual std::int32_t level() const = 0;

    static inline net::ComponentSlot<IHudHub> Instance;
};

}  // namespace ui
