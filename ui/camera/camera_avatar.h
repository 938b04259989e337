#pragma once

#include "engine/core/component.h"

namespace ui {

// A marker the scenes place on the avatar camera; it has no behaviour of its own.
class CameraAvatar final : public engine::Component {};

}  // namespace ui
