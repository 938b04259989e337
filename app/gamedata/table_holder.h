#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace app {

// Carries a definition table on a scene object where the table is not a component itself.
template <typename T>
class TableHolder : public engine::Component {
public:
    std::shared_ptr<T> table_;
};

// The table of type T on the object: the component itself, or the one a TableHolder carries.
template <typename T>
T* FindTable(const engine::GameObject& go) {
    if constexpr (std::is_base_of_v<engine::Component, T>) {
        return go.GetComponent<T>();
    } else {
        auto* holder = go.GetComponent<TableHolder<T>>();
        return holder ? holder->table_.get() : nullptr;
    }
}

// Puts a table of type T on the object: as the component itself, or on a TableHolder.
template <typename T>
T& AddTable(engine::GameObject& go) {
    if constexpr (std::is_base_of_v<engine::Component, T>) {
        return *go.AddComponent<T>();
    } else {
        auto* holder = go.AddComponent<TableHolder<T>>();
        holder->table_ = std::make_shared<T>();
        return *holder->table_;
    }
}

}  // namespace app
