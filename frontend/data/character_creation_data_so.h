#pragma once

#include <cstdint>
#include <string>

#include "engine/core/data_asset.h"

namespace frontend {

// The character being created.
class CharacterCreationDataSO : public engine::DataAsset {
public:
    std::string m_name;
    std::int32_t m_charClass = 0;  // a CharacterClassEnum value: 1, 2, 4 or 8
    std::int32_t m_school = 0;
    std::int32_t m_hairType = 0;
    std::int32_t m_hairColorType = 0;
    std::int32_t m_faceType = 0;

    const std::string& GetName() const { return m_name; }
    const std::string& charCreateName() const { return m_name; }
    void SetName(std::string value) { m_name = std::move(value); }
    std::int32_t GetCharClass() const { return m_charClass; }
    std::int32_t charClass() const { return m_charClass; }
    void SetCharacterClass(std::int32_t value) { m_charClass = value; }
    std::int32_t GetSchool() const { return m_school; }
    std::int32_t school() const { return m_school; }
    void SetSchool(std::int32_t value) { m_school = value; }
    std::int32_t GetHairType() const { return m_hairType; }
    std::int32_t hairType() const { return m_hairType; }
    void SetHairType(std::int32_t value) { m_hairType = value; }
    std::int32_t GetHairColorType() const { return m_hairColorType; }
    std::int32_t hairColorType() const { return m_hairColorType; }
    void SetHairColorType(std::int32_t value) { m_hairColorType = value; }
    std::int32_t GetFaceType() const { return m_faceType; }
    std::int32_t faceType() const { return m_faceType; }
    void SetFaceType(std::int32_t value) { m_faceType = value; }
};

}  // namespace frontend
