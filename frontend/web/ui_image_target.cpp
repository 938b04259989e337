/*
 * Adapts an image widget to the picture target interface through a weak spot that is checked on
 * each use: once the widget is gone, setters do nothing and alpha reads 0.
 */
#include "frontend/web/ui_image_target.h"

#include "engine/core/game_object.h"

namespace frontend {

UiImageTarget& UiImageTarget::For(engine::Image& image) {
    auto* target = image.gameObject().GetComponent<UiImageTarget>();
    if (!target)
        target = image.gameObject().AddComponent<UiImageTarget>();
    // Set on every call, so a reused target follows the widget passed last.
    target->image_ = engine::Ref<engine::Image>(&image);
    return *target;
}

void UiImageTarget::SetPicture(std::shared_ptr<engine::Texture2D> texture) {
    if (engine::Image* image = image_.get()) {
        image->sprite.clear();
        image->texture = std::move(texture);
    }
}

float UiImageTarget::alpha() const {
    engine::Image* image = image_.get();
    return image ? image->color.a : 0.0f;
}

void UiImageTarget::SetAlpha(float alpha) {
    if (engine::Image* image = image_.get())
        image->color.a = alpha;
}

}  // namespace frontend
