#pragma once

#include <array>

#include "protocol/msgpack/formatter_resolver.h"

namespace MessagePack::Resolvers {

// The default resolver: the generated formatters, then the built-in ones, then the engine's
// math types. The first answer per type wins and is kept; a type nobody knows fails every time.
class ApplicationResolver final : public IFormatterResolver {
public:
    static const ApplicationResolver Instance;
    static const std::array<const IFormatterResolver*, 3> Resolvers;

    constexpr ApplicationResolver() = default;
    // Never nullptr: raises "Formatter for type {0} not found." instead.
    const IMessagePackFormatterBase* GetFormatterDynamic(std::type_index type) const override;

    template <typename T>
    struct Cache {
        static const IMessagePackFormatter<T>* Formatter() {
            static const auto* formatter = Instance.IFormatterResolver::GetFormatter<T>();
            return formatter;
        }
    };

    template <typename T>
    const IMessagePackFormatter<T>* GetFormatter() const {
        return Cache<T>::Formatter();
    }
};

inline constexpr ApplicationResolver ApplicationResolver::Instance{};

}  // namespace MessagePack::Resolvers
