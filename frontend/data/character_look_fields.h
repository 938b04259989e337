/*
 * Gives two assets the same four look numbers through inheritance, so both offer the same getters
 * and setters. Nothing here links the copies: a look set on one asset has to be copied to the
 * other.
 */
#pragma once

#include <cstdint>

namespace frontend {

// The look of a character that the creation and selection assets both keep.
struct CharacterLookFields {
    // All four start at 0 and the setters store what they get, with no range check.
    std::int32_t m_school = 0;
    std::int32_t m_hairType = 0;
    std::int32_t m_hairColorType = 0;
    std::int32_t m_faceType = 0;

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
