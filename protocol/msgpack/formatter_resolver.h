#pragma once

#include <typeindex>

#include "protocol/msgpack/message_pack_formatter.h"

namespace MessagePack {

// Answers, for a type, its formatter or nothing.
class IFormatterResolver {
public:
    // The formatter of the type (an IMessagePackFormatter of it), or nullptr.
    virtual const IMessagePackFormatterBase* GetFormatterDynamic(std::type_index type) const = 0;

    template <typename T>
    const IMessagePackFormatter<T>* GetFormatter() const {
        return static_cast<const IMessagePackFormatter<T>*>(GetFormatterDynamic(typeid(T)));
    }

protected:
    constexpr IFormatterResolver() = default;
    ~IFormatterResolver() = default;
};

}  // namespace MessagePack
