/*
 * Demangles a type's name and writes its scopes with dots, falling back to the raw name when
 * demangling fails.
 */
#include "protocol/msgpack/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace MessagePack {

std::string FullNameOf(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A lone colon is kept.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

}  // namespace MessagePack
