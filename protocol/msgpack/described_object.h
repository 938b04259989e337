#pragma once

namespace MessagePack {

// A record is described by a constexpr function MessagePackKeys(const R*) beside it, found by
// argument-dependent lookup, that returns its Object<R>(...).
template <typename T>
concept DescribedObject = requires {
    MessagePackKeys(static_cast<const T*>(nullptr));
};

template <DescribedObject T>
inline constexpr auto DescriptionOf = MessagePackKeys(static_cast<const T*>(nullptr));

namespace Formatters {
template <DescribedObject T>
class RecordFormatter;
}  // namespace Formatters

}  // namespace MessagePack
