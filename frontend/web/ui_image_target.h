#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "frontend/web/image_target.h"

namespace frontend {

// Puts a loaded picture on the image widget of its own object.
class UiImageTarget : public ImageTarget {
public:
    // The target for an image widget, added to its object on first use.
    static UiImageTarget& For(engine::Image& image);

    RendererType kind() const override { return RendererType::uiImage; }
    void SetPicture(std::shared_ptr<engine::Texture2D> texture) override;
    float alpha() const override;
    void SetAlpha(float alpha) override;

private:
    engine::Ref<engine::Image> image_;
};

}  // namespace frontend
