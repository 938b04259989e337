#pragma once

#include <string>

namespace engine {

// Base of data assets: plain data held outside scenes, shared by reference.
class DataAsset {
public:
    virtual ~DataAsset() = default;
    std::string name;
};

}  // namespace engine
