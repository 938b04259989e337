#pragma once

#include <string>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/ui/image.h"

namespace frontend {

// Stand-alone loader by build index with a picture per scene and a filled bar.
class SceneLoader : public engine::Component {
public:
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<engine::Image> loadingImage;
    engine::Ref<engine::Image> loadingBarFill;
    // Sprite resource paths; each picture is named after its scene followed by "Loader".
    std::vector<std::string> loadingSprite;

    void Start() override;
    void LoadScene(int buildIndex);

private:
    engine::Task LoadAsynchronously(engine::AsyncOperation op);
};

}  // namespace frontend
