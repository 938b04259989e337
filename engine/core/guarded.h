#pragma once

#include <exception>

#include "engine/core/log.h"

namespace engine {

// Runs one callback of game code; a failure is logged and the loop goes on.
template <typename Fn>
void Guarded(const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("{} failed: {}", what, e.what());
    } catch (...) {
        Log::Error("{} failed with an unknown error", what);
    }
}

}  // namespace engine
