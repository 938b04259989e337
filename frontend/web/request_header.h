/*
 * One name and value pair sent as a request header.
 */
#pragma once

#include <string>

namespace frontend {

struct RequestHeader {
    std::string Key;
    std::string Value;
};

}  // namespace frontend
