#pragma once

#include <atomic>

namespace ZOR::Mobile {

// Installs the serializer's default options once, at application start: the resolver chain, LZ4
// block-array compression from 64 bytes on. Later calls change nothing.
class Startup {
public:
    static void Initialize();

    static std::atomic<bool> serializerRegistered;
};

}  // namespace ZOR::Mobile
