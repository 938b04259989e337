#pragma once

#include <atomic>

namespace ZOR::Mobile {

// Installs the serializer's default options once, at application start: the resolver chain, LZ4
// block-array compression from 64 bytes on. Runs before main in any program that links it, and
// again (doing nothing) from every entry point that depends on the defaults; thread-safe.
class Startup {
public:
    static void Initialize();

    static std::atomic<bool> serializerRegistered;
};

}  // namespace ZOR::Mobile
