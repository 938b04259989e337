#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/platform/texture.h"
#include "frontend/web/renderer_type.h"

namespace frontend {

// A component that shows a picture: an image widget, a sprite renderer or a mesh renderer's
// material. The widget and renderer classes implement it.
class ImageTarget : public engine::Component {
public:
    virtual RendererType kind() const = 0;
    // The whole texture, pivot in the middle; the main texture for a material.
    virtual void SetPicture(std::shared_ptr<engine::Texture2D> texture) = 0;
    // The colour's alpha; a material without a colour property cannot fade.
    virtual bool CanFade() const { return true; }
    virtual float alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace frontend
