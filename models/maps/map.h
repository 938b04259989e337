/*
 * Describes one catalogue map in two parts: fields bound to JSON keys, and level data filled in
 * after loading. MapRoot holds the entries; MapFiles::ReadCatalogue reads them, ReadLevel reads
 * the file that LevelFile names, and AttachLevel stores the result in MapInfo and sets the spawn
 * fields. Code that needs gates, entry requirements or spawns must therefore check first that
 * MapInfo holds a value.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "models/data/json_property.h"
#include "models/maps/map_info.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

// One entry of the map catalogue "maplist.json".
struct Map {
    bool Use = false;
    // Lookup key: MapFiles::FindMap compares it and returns the first match, so a later entry with
    // the same identifier is not found that way.
    SNativeID MapMidSid;
    std::string MapName;
    // MapFiles::ReadLevel refuses a name with a path separator, ".." or a control character, so
    // "Forest/Map" fails and "Map.01" passes.
    std::string LevelFile;  // the scene's name; the level file is LevelFile + ".json"
    // Zone flags; no client operation reads them.
    bool PeaceZone = false;
    bool CommissionFree = false;
    bool PkZone = false;
    bool FreePk = false;
    bool ItemDrop = false;
    bool Move = false;
    bool Restart = false;
    bool PetActivity = false;
    bool DecExp = false;
    bool VehicleActivity = false;
    bool ClubBattleZone = false;
    bool InstantMap = false;
    bool QBoxEnable = false;
    bool LunchBoxForbid = false;
    bool CpReset = false;
    bool PkMap = false;
    bool UiMapSelect = false;
    bool UiMapInfo = false;
    bool ClubPkRecord = false;
    bool OpenPrivateMarket = false;
    bool PartySparring = false;
    bool BlockTaxi = false;
    bool BlockFriendCard = false;
    bool BlockRecall = false;
    bool BlockTeleport = false;
    bool DisableSystemBuffs = false;
    bool BlockHpPotion = false;

    // Attached after the level file was read; never in a file.
    std::optional<GameModels::MapInfo> MapInfo;
    // Stays false until AttachLevel finds at least one spawn, so false also covers a map whose
    // level was not attached.
    bool HasCrows = false;
    // Number of spawns in the attached level, capped at the largest 32-bit signed value.
    std::int32_t CrowsCount = 0;

    // "MapName (MainId/SubId)".
    std::string ToString() const;

    // Leaves out MapInfo, HasCrows and CrowsCount, because they come from the level file rather
    // than the catalogue. A new catalogue field needs both a member and an entry here.
    static auto JsonProperties() {
        using Json::Member;
        return std::tuple{Member("Use", &Map::Use),
                          Member("MapMidSid", &Map::MapMidSid),
                          Member("MapName", &Map::MapName),
                          Member("LevelFile", &Map::LevelFile),
                          Member("PeaceZone", &Map::PeaceZone),
                          Member("CommissionFree", &Map::CommissionFree),
                          Member("PkZone", &Map::PkZone),
                          Member("FreePk", &Map::FreePk),
                          Member("ItemDrop", &Map::ItemDrop),
                          Member("Move", &Map::Move),
                          Member("Restart", &Map::Restart),
                          Member("PetActivity", &Map::PetActivity),
                          Member("DecExp", &Map::DecExp),
                          Member("VehicleActivity", &Map::VehicleActivity),
                          Member("ClubBattleZone", &Map::ClubBattleZone),
                          Member("InstantMap", &Map::InstantMap),
                          Member("QBoxEnable", &Map::QBoxEnable),
                          Member("LunchBoxForbid", &Map::LunchBoxForbid),
                          Member("CpReset", &Map::CpReset),
                          Member("PkMap", &Map::PkMap),
                          Member("UiMapSelect", &Map::UiMapSelect),
                          Member("UiMapInfo", &Map::UiMapInfo),
                          Member("ClubPkRecord", &Map::ClubPkRecord),
                          Member("OpenPrivateMarket", &Map::OpenPrivateMarket),
                          Member("PartySparring", &Map::PartySparring),
                          Member("BlockTaxi", &Map::BlockTaxi),
                          Member("BlockFriendCard", &Map::BlockFriendCard),
                          Member("BlockRecall", &Map::BlockRecall),
                          Member("BlockTeleport", &Map::BlockTeleport),
                          Member("DisableSystemBuffs", &Map::DisableSystemBuffs),
                          Member("BlockHpPotion", &Map::BlockHpPotion)};
    }
};

}  // namespace ZOR::Mobile::GameModels
