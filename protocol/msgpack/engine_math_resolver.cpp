/*
 * Maps the engine's math types to their formatters through a table built on the first lookup and
 * only read afterwards. Unlike the builtin table it has no entries for vectors of these types, so
 * asking for one gives nullptr.
 */
#include "protocol/msgpack/engine_math_resolver.h"

#include <unordered_map>

#include "protocol/msgpack/engine_math_formatters.h"

namespace MessagePack::Resolvers {

const IMessagePackFormatterBase* EngineMathResolver::GetFormatterDynamic(
    std::type_index type) const {
    // Static like the table, which keeps their addresses beyond this call.
    static const Formatters::Vector2Formatter vector2;
    static const Formatters::Vector3Formatter vector3;
    static const Formatters::Vector4Formatter vector4;
    static const Formatters::QuaternionFormatter quaternion;
    static const Formatters::ColorFormatter color;
    static const std::unordered_map<std::type_index, const IMessagePackFormatterBase*> table{
        {typeid(engine::Vector2), &vector2}, {typeid(engine::Vector3), &vector3},
        {typeid(engine::Vector4), &vector4}, {typeid(engine::Quaternion), &quaternion},
        {typeid(engine::Color), &color},
    };
    const auto found = table.find(type);
    return found == table.end() ? nullptr : found->second;
}

}  // namespace MessagePack::Resolvers
