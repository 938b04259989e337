#include "protocol/formatters/generated_resolver.h"

#include <memory>
#include <mutex>
#include <unordered_map>

#include "protocol/formatters/generated_resolver_get_formatter_helper.h"

namespace MessagePack::Resolvers {

const IMessagePackFormatterBase* GeneratedResolver::GetFormatterDynamic(
    std::type_index type) const {
    // One formatter per type for the run; a second thread asking meanwhile waits for it.
    static std::recursive_mutex lock;
    static std::unordered_map<std::type_index, std::unique_ptr<IMessagePackFormatterBase>> made;
    std::lock_guard guard(lock);
    auto found = made.find(type);
    if (found == made.end()) {
        found = made.emplace(type, GeneratedResolverGetFormatterHelper::GetFormatter(type)).first;
    }
    return found->second.get();
}

}  // namespace MessagePack::Resolvers
