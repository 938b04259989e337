/*
 * Declares a stateless resolver with one shared constant instance.
 */
#pragma once

#include "protocol/msgpack/formatter_resolver.h"

namespace MessagePack::Resolvers {

// The engine's vectors, rotations and colours.
class EngineMathResolver final : public IFormatterResolver {
public:
    // Only declared here because the class is still incomplete; the constexpr definition follows
    // below it.
    static const EngineMathResolver Instance;

    constexpr EngineMathResolver() = default;
    const IMessagePackFormatterBase* GetFormatterDynamic(std::type_index type) const override;
};

inline constexpr EngineMathResolver EngineMathResolver::Instance{};

}  // namespace MessagePack::Resolvers
