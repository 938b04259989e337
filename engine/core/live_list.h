#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

// The enabled components of one kind that a service steps, in the order they were added.
// Each component keeps its slot number; it may be added or removed while the list is walked.
template <typename T>
class LiveList {
public:
    void Add(T& item, int& slot) {
        if (slot >= 0)
            return;
        slot = static_cast<int>(entries_.size());
        entries_.push_back({&item, item.lifeFlag(), &slot});
    }
    void Remove(int& slot) {
        if (slot < 0 || static_cast<std::size_t>(slot) >= entries_.size())
            return;
        entries_[static_cast<std::size_t>(slot)].item = nullptr;
        slot = -1;
        holes_ = true;
    }
    template <typename Fn>
    void ForEach(Fn&& fn) {
        ++walking_;
        std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            T* item = entries_[i].item;
            if (!entries_[i].life->alive)
                holes_ = true;
            else if (item)
                fn(*item);
        }
        --walking_;
        Compact();
    }
    std::vector<T*> Items() const {
        std::vector<T*> out;
        for (const auto& e : entries_) {
            if (e.item && e.life->alive)
                out.push_back(e.item);
        }
        return out;
    }

private:
    struct Entry {
        T* item;
        std::shared_ptr<LifeFlag> life;
        int* slot;
    };
    void Compact() {
        if (walking_ > 0 || !holes_)
            return;
        std::size_t out = 0;
        for (auto& e : entries_) {
            if (!e.item || !e.life->alive)
                continue;
            *e.slot = static_cast<int>(out);
            entries_[out++] = std::move(e);
        }
        entries_.resize(out);
        holes_ = false;
    }

    std::vector<Entry> entries_;
    int walking_ = 0;
    bool holes_ = false;
};

}  // namespace engine
