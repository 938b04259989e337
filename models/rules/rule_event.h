#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace ZOR::Mobile::GameModels {

// A multicast event: handlers are added and removed by the id Add returns. Raising works on a
// copy of the handler list, so a handler may remove itself.
template <typename... Args>
class RuleEvent {
public:
    using Handler = std::function<void(Args...)>;

    std::uint64_t Add(Handler handler) {
        handlers_.emplace_back(nextId_, std::move(handler));
        return nextId_++;
    }
    bool Remove(std::uint64_t id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->first == id) {
                handlers_.erase(it);
                return true;
            }
        }
        return false;
    }
    bool HasHandlers() const { return !handlers_.empty(); }
    void Invoke(Args... args) const {
        const auto handlers = handlers_;
        for (const auto& entry : handlers)
            entry.second(args...);
    }

private:
    std::uint64_t nextId_ = 1;
    std::vector<std::pair<std::uint64_t, Handler>> handlers_;
};

}  // namespace ZOR::Mobile::GameModels
