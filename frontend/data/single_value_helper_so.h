/*
 * Stores a text and a number and publishes the latest awakened object through a static weak
 * pointer.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/data_asset.h"

namespace frontend {

// One text and one number; nothing in the client uses it.
class SingleValueHelperSO : public engine::DataAsset,
                            public std::enable_shared_from_this<SingleValueHelperSO> {
public:
    // Does not keep the object alive: lock it and test the result before use.
    static inline std::weak_ptr<SingleValueHelperSO> Instance;

    std::string m_stringValue;
    std::int32_t m_intValue = 0;

    // Works only when a shared_ptr already owns the object; otherwise Instance becomes empty. A
    // later Awake on another object replaces the entry.
    void Awake() { Instance = weak_from_this(); }

    const std::string& GetStringValue() const { return m_stringValue; }
    const std::string& stringValue() const { return m_stringValue; }
    void SetStringValue(std::string value) { m_stringValue = std::move(value); }
    std::int32_t GetintValue() const { return m_intValue; }
    std::int32_t intValue() const { return m_intValue; }
    void SetintValue(std::int32_t value) { m_intValue = value; }
};

}  // namespace frontend
