#pragma once

#include <iterator>
#include <list>
#include <optional>

#include "engine/core/ref.h"

namespace world {

// Insertion-ordered entries of one registry kind. Each entry keeps its own node; unlinking the
// node under the walk's cursor moves the cursor on first, so any entry may leave mid-walk.
template <typename T>
class RegistryList {
public:
    using Node = typename std::list<engine::Ref<T>>::iterator;

    Node Append(T& entry) { return entries_.insert(entries_.end(), engine::Ref<T>(&entry)); }

    void Unlink(Node node) {
        if (cursor_ && *cursor_ == node)
            ++*cursor_;
        entries_.erase(node);
    }

    void Clear() {
        entries_.clear();
        if (cursor_)
            cursor_ = entries_.end();
    }

    // Calls fn on every live entry and drops destroyed ones; the cursor advances before each call.
    template <typename Fn>
    void Walk(Fn&& fn) {
        cursor_ = entries_.begin();
        while (*cursor_ != entries_.end()) {
            const Node node = *cursor_;
            ++*cursor_;
            engine::Ref<T> entry = *node;
            if (T* live = entry.get())
                fn(*live);
            else
                entries_.erase(node);  // destroyed without leaving: prune it
        }
        cursor_.reset();
    }

    std::size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::list<engine::Ref<T>> entries_;
    std::optional<Node> cursor_;
};

}  // namespace world
