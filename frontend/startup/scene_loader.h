#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/platform/texture.h"
#include "frontend/startup/loader_view.h"
#include "frontend/web/image_target.h"

namespace frontend {

// A loading picture named after the scene it belongs to followed by "Loader".
struct NamedPicture {
    std::string name;
    std::shared_ptr<engine::Texture2D> texture;
};

// Stand-alone loader by build index with a picture per scene and a filled bar.
class SceneLoader : public engine::Component {
public:
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<ImageTarget> loadingImage;
    // The filled bar: its value is the fill amount.
    std::shared_ptr<LoaderView> loadingBarFill;
    std::vector<NamedPicture> loadingSprite;

    void Start() override;
    void LoadScene(int buildIndex);

private:
    engine::Task LoadAsynchronously(engine::AsyncOperation op);
};

}  // namespace frontend
