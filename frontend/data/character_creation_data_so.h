/*
 * Collects the name, class and look of a new character in memory, with the look inherited from
 * CharacterLookFields.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/data_asset.h"
#include "frontend/data/character_look_fields.h"

namespace frontend {

// The character being created.
class CharacterCreationDataSO : public engine::DataAsset, public CharacterLookFields {
public:
    std::string m_name;
    // Starts at 0, which is none of the listed values, until SetCharacterClass stores one; the
    // setter does not check it.
    std::int32_t m_charClass = 0;  // a CharacterClassEnum value: 1, 2, 4 or 8

    const std::string& GetName() const { return m_name; }
    const std::string& charCreateName() const { return m_name; }
    void SetName(std::string value) { m_name = std::move(value); }
    std::int32_t GetCharClass() const { return m_charClass; }
    std::int32_t charClass() const { return m_charClass; }
    void SetCharacterClass(std::int32_t value) { m_charClass = value; }
};

}  // namespace frontend
