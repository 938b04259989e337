#pragma once

#include <stdexcept>

namespace ZOR::Mobile::Json {

// Raised when a game-data JSON text cannot be read into its record or written from it.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ZOR::Mobile::Json
