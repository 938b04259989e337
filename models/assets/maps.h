/*
 * Describes one map as plain data: its id, its names and resource paths, and a set of independent
 * switches. MaplistObject holds these records in a list, and JsonProperties gives the key under
 * which each member stands in the asset's text. The struct has no checks of its own, so
 * contradictory switches are stored as they come.
 */
#pragma once

#include <string>

#include "models/data/json_property.h"
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

// One map of the map list asset.
struct Maps {
    // Like the other switches it starts false, so a record that was only default-constructed
    // counts as not in use.
    bool use = false;
    SNativeID MapMidSid;
    std::string mapName;
    // The minimap settings of a map are found by its scene's name, so a change here needs a
    // matching asset under "_ZORClient/Data/Map/".
    std::string levelFile;     // the map's scene and the name of its level file
    std::string bgmFile;       // the music clip's name; never exported
    std::string loadingImage;  // resource path of the loading picture; never exported
    bool peaceZone = false;
    bool commissionFree = false;
    // pkZone, freePk and pkMap are separate switches with similar names; setting one does not set
    // the others, so check which one a rule really reads.
    bool pkZone = false;
    bool freePk = false;
    bool itemDrop = false;
    bool move = false;
    bool restart = false;
    bool petActivity = false;
    bool decExp = false;
    bool vehicleActivity = false;
    bool clubBattleZone = false;
    bool instantMap = false;
    bool qBoxEnable = false;
    bool lunchBoxForbid = false;
    bool cpReset = false;
    bool pkMap = false;
    bool uiMapSelect = false;
    bool uiMapInfo = false;
    bool clubPkRecord = false;
    bool openPrivateMarket = false;
    bool partySparring = false;
    // The switches named block, like lunchBoxForbid and disableSystemBuffs, are worded as
    // prohibitions, so their default of false leaves the thing allowed. Take care not to invert
    // them when handling them together with switches such as move or itemDrop.
    bool blockTaxi = false;
    bool blockFriendCard = false;
    bool blockRecall = false;
    bool blockTeleport = false;
    bool disableSystemBuffs = false;
    bool blockHpPotion = false;

    // Add an entry here for each new member, or it keeps its default when the asset is read.
    static auto JsonProperties() {
        using Json::Member;
        // bgmFile and loadingImage are listed although they are never exported, because this list
        // serves the asset's own text; removing them would leave both empty after loading.
        return std::tuple{Member("use", &Maps::use),
                          Member("MapMidSid", &Maps::MapMidSid),
                          Member("mapName", &Maps::mapName),
                          Member("levelFile", &Maps::levelFile),
                          Member("bgmFile", &Maps::bgmFile),
                          Member("loadingImage", &Maps::loadingImage),
                          Member("peaceZone", &Maps::peaceZone),
                          Member("commissionFree", &Maps::commissionFree),
                          Member("pkZone", &Maps::pkZone),
                          Member("freePk", &Maps::freePk),
                          Member("itemDrop", &Maps::itemDrop),
                          Member("move", &Maps::move),
                          Member("restart", &Maps::restart),
                          Member("petActivity", &Maps::petActivity),
                          Member("decExp", &Maps::decExp),
                          Member("vehicleActivity", &Maps::vehicleActivity),
                          Member("clubBattleZone", &Maps::clubBattleZone),
                          Member("instantMap", &Maps::instantMap),
                          Member("qBoxEnable", &Maps::qBoxEnable),
                          Member("lunchBoxForbid", &Maps::lunchBoxForbid),
                          Member("cpReset", &Maps::cpReset),
                          Member("pkMap", &Maps::pkMap),
                          Member("uiMapSelect", &Maps::uiMapSelect),
                          Member("uiMapInfo", &Maps::uiMapInfo),
                          Member("clubPkRecord", &Maps::clubPkRecord),
                          Member("openPrivateMarket", &Maps::openPrivateMarket),
                          Member("partySparring", &Maps::partySparring),
                          Member("blockTaxi", &Maps::blockTaxi),
                          Member("blockFriendCard", &Maps::blockFriendCard),
                          Member("blockRecall", &Maps::blockRecall),
                          Member("blockTeleport", &Maps::blockTeleport),
                          Member("disableSystemBuffs", &Maps::disableSystemBuffs),
                          Member("blockHpPotion", &Maps::blockHpPotion)};
    }
};

}  // namespace ZOR::Mobile::GameModels
