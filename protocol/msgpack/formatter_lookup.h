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
// thread keeps the last answer per type and asks again only when another resolver is used.
template <typename T>
const IMessagePackFormatter<T>& GetFormatterWithVerify(const IFormatterResolver& resolver) {
    thread_local const IFormatterResolver* lastResolver = nullptr;
    thread_local const IMessagePackFormatter<T>* lastFormatter = nullptr;
    if (lastResolver == &resolver) {
        return *lastFormatter;
    }
    const IMessagePackFormatter<T>* formatter = resolver.template GetFormatter<T>();
    if (formatter == nullptr) {
        ThrowFormatterNotFound(FullName<T>());
    }
    lastResolver = &resolver;
    lastFormatter = formatter;
    return *formatter;
}

}  // namespace MessagePack
