#pragma once

#include "protocol/msgpack/formatter_resolver.h"

namespace MessagePack::Resolvers {

// Booleans, integers of every width, floats, texts, date-times, and arrays of these.
class BuiltinResolver final : public IFormatterResolver {
public:
    static const BuiltinResolver Instance;

    constexpr BuiltinResolver() = default;
    const IMessagePackFormatterBase* GetFormatterDynamic(std::type_index type) const override;
};

inline constexpr BuiltinResolver BuiltinResolver::Instance{};

}  // namespace MessagePack::Resolvers
