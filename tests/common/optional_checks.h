#pragma once

#include <optional>
#include <type_traits>
#include <vector>

namespace test_common {

// Which members may travel as nil: optionals, and the arrays they hold.
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

}  // namespace test_common
