#include "models/definitions/q_box_function.h"

#include "engine/core/singleton.h"

namespace ZOR::Mobile::GameEntitiesDTM {

engine::Ref<QBoxFunction> QBoxFunction::instance;

void QBoxFunction::Awake() {
    engine::PublishInstance(instance, *this);
    qBoxImg = engine::Ref<engine::GameObject>(engine::GameObject::FindWithTag("QBoxUI"));
}

}  // namespace ZOR::Mobile::GameEntitiesDTM
