#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ZOR::Mobile::Helper {

// A last-in-first-out stack of idle objects with an optional generator. Objects are handed out
// and given back as unique owners, and one object never sits in the stack twice. No limit, no
// reset of returned objects and no lock: a pool belongs to one thread.
template <typename T>
class ObjectPool {
public:
    using Generator = std::function<std::unique_ptr<T>()>;

    // Without a generator: only objects returned to the pool can be handed out.
    ObjectPool() = default;

    explicit ObjectPool(Generator objectGenerator) : generator_(std::move(objectGenerator)) {
        if (!generator_)
            throw std::invalid_argument("objectGenerator");
    }

    // The most recently returned idle object, else a new one from the generator.
    std::unique_ptr<T> Get() {
        if (!objects_.empty()) {
            std::unique_ptr<T> item = std::move(objects_.back());
            objects_.pop_back();
            return item;
        }
        if (!generator_) {
            throw std::logic_error("The object pool is empty and has no generator.");
        }
        std::unique_ptr<T> item = generator_();
        if (!item)
            throw std::logic_error("The object pool's generator made no object.");
        return item;
    }

    // An object already idle in the pool is refused; the pool keeps owning its one copy.
    void Return(std::unique_ptr<T> item) {
        if (!item)
            throw std::invalid_argument("item");
        for (const auto& idle : objects_) {
            if (idle.get() == item.get()) {
                static_cast<void>(item.release());
                throw std::logic_error("The object is already in the pool.");
            }
        }
        objects_.push_back(std::move(item));
    }

    std::size_t Count() const { return objects_.size(); }

private:
    Generator generator_;
    std::vector<std::unique_ptr<T>> objects_;
};

}  // namespace ZOR::Mobile::Helper
