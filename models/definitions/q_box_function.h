#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace ZOR::Mobile::GameEntitiesDTM {

// The question-box indicator: its holder in the interface, the indicator template and the
// pictures of each kind of box.
class QBoxFunction : public engine::Component {
public:
    static engine::Ref<QBoxFunction> instance;

    // The scene object tagged "QBoxUI", found on wake.
    engine::Ref<engine::GameObject> qBoxImg;
    // Resource paths: the indicator template and its nine pictures.
    std::string qBoxTemplate;
    std::string normalQBox;
    std::string powerUpSprite;
    std::string powerMaxSprite;
    std::string expTimeSprite;
    std::string speedUpSprite;
    std::string speedMaxSprite;
    std::string crazyTimeSprite;
    std::string madTimeSprite;
    std::string luckySprite;

    // Publishes this copy as the instance and finds the holder.
    void Awake() override;
};

}  // namespace ZOR::Mobile::GameEntitiesDTM
