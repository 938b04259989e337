#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace frontend {

// The outcome of one web request, reported once.
struct Response {
    std::int64_t StatusCode = 0;  // 0: no reply arrived
    std::optional<std::string> Error;
    std::optional<std::string> Data;                            // GET and POST
    std::optional<std::map<std::string, std::string>> Headers;  // HEAD
};

}  // namespace frontend
