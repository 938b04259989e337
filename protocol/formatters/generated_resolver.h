#pragma once

#include "protocol/msgpack/formatter_resolver.h"

namespace MessagePack::Resolvers {

// Serves the registry: each type's formatter is made once, at its first request, and kept.
class GeneratedResolver final : public IFormatterResolver {
public:
    static const GeneratedResolver Instance;

    constexpr GeneratedResolver() = default;
    const IMessagePackFormatterBase* GetFormatterDynamic(std::type_index type) const override;

    template <typename T>
    struct FormatterCache {
        static const IMessagePackFormatter<T>* Formatter() {
            static const auto* formatter = Instance.IFormatterResolver::GetFormatter<T>();
            return formatter;
        }
    };

    template <typename T>
    const IMessagePackFormatter<T>* GetFormatter() const {
        return FormatterCache<T>::Formatter();
    }
};

inline constexpr GeneratedResolver GeneratedResolver::Instance{};

}  // namespace MessagePack::Resolvers
