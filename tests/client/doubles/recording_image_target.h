#pragma once

#include <memory>
#include <vector>

#include "frontend/web/image_target.h"

namespace doubles {

// An image widget that keeps the pictures and alphas it was given.
class RecordingImageTarget : public frontend::ImageTarget {
public:
    frontend::RendererType kind() const override { return frontend::RendererType::uiImage; }
    void SetPicture(std::shared_ptr<engine::Texture2D> texture) override {
        pictures.push_back(std::move(texture));
    }
    float alpha() const override { return alpha_; }
    void SetAlpha(float value) override {
        alpha_ = value;
        alphas.push_back(value);
    }

    std::vector<std::shared_ptr<engine::Texture2D>> pictures;
    std::vector<float> alphas;

private:
    float alpha_ = 1.0f;
};

}  // namespace doubles
