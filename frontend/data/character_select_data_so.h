/*
 * Keeps the selected character's identity, place, look, items and full record in memory for
 * whoever asks the data manager for it. Single values are stored as copies, while the item lists
 * and the record are shared pointers. The setters are independent: setting the record does not
 * update the name, level or other single values, so the caller has to keep them in step.
 * GameDataManager::ClearDatas swaps in a new object instead of emptying this one.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/math/vector.h"
#include "frontend/data/character_look_fields.h"
#include "models/character/char_data.h"
#include "models/enums/character_enums.h"
#include "models/items/item_info.h"

namespace frontend {

// The chosen character. The lists and the record are the very objects it was given, shared
// with whoever else holds them.
class CharacterSelectDataSO : public engine::DataAsset, public CharacterLookFields {
public:
    using ItemInfo = ZOR::Mobile::GameModels::Item::ItemInfo;
    using ItemList = std::shared_ptr<std::vector<std::shared_ptr<ItemInfo>>>;
    using CharData = ZOR::Mobile::GameModels::DTM::CharData;
    using CharacterClassEnum = ZOR::Mobile::Enumerators::CharacterClassEnum;

    // CharacterFilePath uses this as a folder name, so it must hold only letters, digits, "_" and
    // "-". While it is empty, no file path is given.
    std::string m_id;
    std::string m_userId;
    std::string m_name;
    CharacterClassEnum m_charClass = CharacterClassEnum::None;
    std::int32_t m_level = 0;
    std::int32_t m_lastMap = 0;
    std::int32_t m_unitId = 0;
    engine::Vector3 m_position{};
    std::int32_t m_gateId = 0;
    // Null, not an empty list, until set; test the pointer before reading items. The entries are
    // shared pointers too, so a change to an item shows in both lists if both hold it.
    ItemList m_charInventory;
    ItemList m_charEquipped;
    // Null until SetCharData is called.
    std::shared_ptr<CharData> m_charData;

    const std::string& GetID() const { return m_id; }
    const std::string& id() const { return m_id; }
    void SetID(std::string value) { m_id = std::move(value); }
    const std::string& GetUserID() const { return m_userId; }
    const std::string& userId() const { return m_userId; }
    void SetUserID(std::string value) { m_userId = std::move(value); }
    const std::string& GetName() const { return m_name; }
    const std::string& charSelectName() const { return m_name; }
    void SetName(std::string value) { m_name = std::move(value); }
    CharacterClassEnum GetCharClass() const { return m_charClass; }
    CharacterClassEnum charClass() const { return m_charClass; }
    void SetCharacterClass(CharacterClassEnum value) { m_charClass = value; }
    std::int32_t GetLevel() const { return m_level; }
    std::int32_t level() const { return m_level; }
    void SetLevel(std::int32_t value) { m_level = value; }
    std::int32_t GetLastMap() const { return m_lastMap; }
    std::int32_t lastMap() const { return m_lastMap; }
    void SetLastMap(std::int32_t value) { m_lastMap = value; }
    std::int32_t GetUnitID() const { return m_unitId; }
    std::int32_t unitId() const { return m_unitId; }
    void SetUnitID(std::int32_t value) { m_unitId = value; }
    // Returns a copy, so changing the result does not move the stored position.
    engine::Vector3 GetPosition() const { return m_position; }
    engine::Vector3 position() const { return m_position; }
    void SetPostion(engine::Vector3 value) { m_position = value; }
    std::int32_t GetGateID() const { return m_gateId; }
    std::int32_t gateId() const { return m_gateId; }
    void SetGateID(std::int32_t value) { m_gateId = value; }
    const ItemList& GetCharInventory() const { return m_charInventory; }
    const ItemList& charInventory() const { return m_charInventory; }
    // Swaps the pointer and leaves the old list as it was, so another holder of that list keeps
    // seeing the old items. Passing null drops this asset's share.
    void SetCharInventory(ItemList value) { m_charInventory = std::move(value); }
    const ItemList& GetCharEquipped() const { return m_charEquipped; }
    const ItemList& charEquipped() const { return m_charEquipped; }
    void SetCharEquipped(ItemList value) { m_charEquipped = std::move(value); }
    const std::shared_ptr<CharData>& GetCharData() const { return m_charData; }
    const std::shared_ptr<CharData>& charData() const { return m_charData; }
    void SetCharData(std::shared_ptr<CharData> value) { m_charData = std::move(value); }
};

}  // namespace frontend
