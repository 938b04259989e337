#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace frontend {

// Owns web calls that must outlive the scene that started them (the character deletion,
// whose scene reloads at once). Made on first use; survives scene loads.
class PersistentCalls : public engine::Component {
public:
    static inline engine::Ref<PersistentCalls> instance;

    static PersistentCalls& Get();
    void Awake() override;
};

}  // namespace frontend
