#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "ui/chat/i_name_filter.h"

namespace doubles {

// The word filter's name check: refuses names holding a listed word; records every name.
class RecordingNameFilter : public engine::Component, public ui::INameFilter {
public:
    std::vector<std::string> banned;
    mutable std::vector<std::string> checked;

    bool FilterIGN(const std::string& name) const override {
        checked.push_back(name);
        for (const auto& word : banned) {
            if (name.find(word) != std::string::npos)
                return false;
        }
        return true;
    }
};

}  // namespace doubles
