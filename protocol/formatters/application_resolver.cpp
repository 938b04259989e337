/*
 * Finds the formatter of a type by asking three resolvers in a fixed order and remembering the
 * first non-null answer in a map shared by all threads. Later requests for that type are answered
 * from the map, under the same lock, without asking the resolvers again.
 */
#include "protocol/formatters/application_resolver.h"

#include <mutex>
#include <unordered_map>

#include "protocol/formatters/generated_resolver.h"
#include "protocol/msgpack/builtin_resolver.h"
#include "protocol/msgpack/engine_math_resolver.h"
#include "protocol/msgpack/formatter_lookup.h"

namespace MessagePack::Resolvers {

constinit const std::array<const IFormatterResolver*, 3> ApplicationResolver::Resolvers{
    &GeneratedResolver::Instance, &BuiltinResolver::Instance, &EngineMathResolver::Instance};

const IMessagePackFormatterBase* ApplicationResolver::GetFormatterDynamic(
    std::type_index type) const {
    static std::recursive_mutex lock;
    static std::unordered_map<std::type_index, const IMessagePackFormatterBase*> chosen;
    const IMessagePackFormatterBase* formatter = nullptr;
    {
        std::lock_guard guard(lock);
        auto found = chosen.find(type);
        if (found == chosen.end()) {
            for (const IFormatterResolver* resolver : Resolvers) {
                formatter = resolver->GetFormatterDynamic(type);
                if (formatter != nullptr) {
                    break;
                }
            }
            // A miss is kept too, as nullptr: an unknown type is not searched for again, yet still
            // reaches the throw below, which runs after the lock is released.
            found = chosen.emplace(type, formatter).first;
        }
        formatter = found->second;
    }
    if (formatter == nullptr) {
        ThrowFormatterNotFound(FullNameOf(type));
    }
    return formatter;
}

}  // namespace MessagePack::Resolvers
