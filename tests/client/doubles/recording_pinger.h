#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/pinger.h"

namespace doubles {

// Sends nothing: records each echo's address and answers only the echoes a test answers.
class RecordingPinger : public engine::Pinger {
public:
    std::vector<std::string> addresses;
    std::vector<int> forgotten;

    int Send(const std::string& address) override {
        addresses.push_back(address);
        return static_cast<int>(addresses.size());
    }
    std::optional<double> Reply(int id) override {
        auto found = replies_.find(id);
        if (found == replies_.end())
            return std::nullopt;
        return found->second;
    }
    void Forget(int id) override { forgotten.push_back(id); }

    // The reply to the latest echo.
    void Answer(double milliseconds) {
        replies_[static_cast<int>(addresses.size())] = milliseconds;
    }

private:
    std::map<int, double> replies_;
};

}  // namespace doubles
