#pragma once

#include <string>

#include "protocol/msgpack/formatter_resolver.h"
#include "protocol/msgpack/invalid_operation_exception.h"
#include "protocol/msgpack/type_name.h"

namespace MessagePack {

[[noreturn]] inline void ThrowFormatterNotFound(const std::string& typeName) {
    throw InvalidOperationException("Formatter for type " + typeName + " not found.");
}

// The formatter of T from the resolver, never nothing. Resolvers live for the whole run, so each
// thread keeps the last answer per type and asks again only when another resolver is used; the
// kept answer is tested inline.
template <typename T>
const IMessagePackFormatter<T>& AskFormatterWithVerify(const IFormatterResolver& resolver);

template <typename T>
struct LastFormatter {
    static inline thread_local const IFormatterResolver* resolver = nullptr;
    static inline thread_local const IMessagePackFormatter<T>* formatter = nullptr;
};

template <typename T>
[[gnu::always_inline]] inline const IMessagePackFormatter<T>& GetFormatterWithVerify(
    const IFormatterResolver& resolver) {
    if (LastFormatter<T>::resolver == &resolver) [[likely]] {
        return *LastFormatter<T>::formatter;
    }
    return AskFormatterWithVerify<T>(resolver);
}

template <typename T>
[[gnu::noinline]] const IMessagePackFormatter<T>& AskFormatterWithVerify(
    const IFormatterResolver& resolver) {
    const IMessagePackFormatter<T>* formatter = resolver.template GetFormatter<T>();
    if (formatter == nullptr) {
        ThrowFormatterNotFound(FullName<T>());
    }
    LastFormatter<T>::resolver = &resolver;
    LastFormatter<T>::formatter = formatter;
    return *formatter;
}

}  // namespace MessagePack
