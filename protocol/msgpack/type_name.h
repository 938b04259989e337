#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace MessagePack {

// "A.B.C" for the C++ type A::B::C (the names error texts carry).
std::string FullNameOf(std::type_index type);

template <typename T>
struct TypeNameOf {
    static std::string Get() { return FullNameOf(typeid(T)); }
};
template <typename T>
struct TypeNameOf<std::vector<T>> {
    static std::string Get() { return TypeNameOf<T>::Get() + "[]"; }
};
template <typename T>
struct TypeNameOf<std::optional<T>> {
    static std::string Get() { return TypeNameOf<T>::Get(); }
};

template <typename T>
std::string FullName() {
    return TypeNameOf<T>::Get();
}

}  // namespace MessagePack
