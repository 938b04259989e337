#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "models/data/json_serializer.h"

namespace ZOR::Mobile::Helper {

// JSON text as UTF-8 bytes and back; every failure gives none.
class DataHelper {
public:
    // Compact JSON of the object; none for no object or when writing fails.
    template <typename T>
    static std::optional<std::vector<std::uint8_t>> SerializeToByteArray(const T* obj) {
        if (obj == nullptr)
            return std::nullopt;
        try {
            const std::string text = Json::JsonSerializer::Serialize(*obj, false);
            return std::vector<std::uint8_t>(text.begin(), text.end());
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    // None for no bytes or when the bytes are not a JSON form of T.
    template <typename T>
    static std::optional<T> Deserialize(std::span<const std::uint8_t> byteArray) {
        if (byteArray.empty())
            return std::nullopt;
        try {
            const std::string_view text(reinterpret_cast<const char*>(byteArray.data()),
                                        byteArray.size());
            return Json::JsonSerializer::Deserialize<T>(text);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
};

}  // namespace ZOR::Mobile::Helper
