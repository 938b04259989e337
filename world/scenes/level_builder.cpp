/*
 * Turns the plain records of a level file into components and objects under a level object.
 * Conditions and spawns become components of the level object itself, while gates and spawn points
 * become child objects. AddSpawnPoints works from the labels, places and turns that AddCrowList
 * has stored, so the crow list has to be built first.
 */
#include "world/scenes/level_builder.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "models/assets/crow_scrpt_table.h"
#include "world/maps/point_collider.h"

namespace world {

namespace GM = ZOR::Mobile::GameModels;

// Copies field by field because the file's model and the component use separate types. The casts
// carry conditions over by number, so both enumerations must keep matching values.
MapCondition& LevelBuilder::AddMapCondition(engine::GameObject& level, const GM::MapCondition& c) {
    auto* condition = level.AddComponent<MapCondition>();
    using Cond = GM::Authoring::Condition;
    condition->reqLevel = {static_cast<Cond>(c.ReqLevel.Condition), c.ReqLevel.LevelMin,
                           c.ReqLevel.LevelMax};
    condition->reqItem = c.ReqItem;
    condition->reqSkill = c.ReqSkill;
    condition->reqComQuest = c.ReqComQuest;
    condition->reqActQuest = c.ReqActQuest;
    condition->reqLifePoint = {static_cast<Cond>(c.ReqLifePoint.Condition), c.ReqLifePoint.Value};
    condition->reqBrightPoint = {static_cast<Cond>(c.ReqBrightPoint.Condition),
                                 c.ReqBrightPoint.Value};
    condition->reqActPoint = {static_cast<Cond>(c.ReqActPoint.Condition), c.ReqActPoint.Value};
    condition->reqConPoint = {static_cast<Cond>(c.ReqConPoint.Condition), c.ReqConPoint.Value};
    condition->partyMember = c.PartyMember;
    return *condition;
}

GateList& LevelBuilder::AddGateList(engine::GameObject& level, const GM::GateList& g) {
    auto* page = engine::GameObject::Create("GateListPage", &level.transform());
    page->SetTag("GateListPage");
    auto* gates = page->AddComponent<GateList>();
    std::vector<PointCollider*> triggers;
    // Makes the triggers in gate order, so triggers[i] belongs to EditGate[i] when both lists go
    // to LayOutGates. Without gates the page still exists and two empty lists are passed.
    for (size_t i = 0; i < g.EditGate.size(); ++i) {
        auto* point = engine::GameObject::Create("Point", &page->transform());
        point->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        triggers.push_back(point->AddComponent<PointCollider>());
    }
    gates->LayOutGates(g.EditGate, triggers);
    return *gates;
}

// The spawns keep the order of the file. The database pointer is null when MapScenes could not
// load the asset, and it goes to the lookup as it is.
MapCrowList& LevelBuilder::AddCrowList(engine::GameObject& level, const GM::MapCrowList& m,
                                       const GM::MobNpcDatabaseObject* database) {
    auto* list = level.AddComponent<MapCrowList>();
    for (const GM::CrowData& d : m.CrowList) {
        CrowList spawn;
        const auto* definition = GM::CrowScrptTable::Find(database, d.Crow.MainId, d.Crow.SubId);
        // A definition named Guard at x 12.5 gives "Guard (12.5)"; without a definition the id's
        // text takes the name's place. AddSpawnPoints uses this label as the object name.
        spawn.name =
            fmt::format("{0} ({1})", definition ? definition->Name : d.Crow.ToString(), d.GenPos.x);
        spawn.crow = d.Crow;
        spawn.genTime = d.GenTime;
        spawn.genMinute = d.GenMinute;
        spawn.genHour = d.GenHour;
        spawn.sunday = d.Sunday;
        spawn.monday = d.Monday;
        spawn.tuesday = d.Tuesday;
        spawn.wednesday = d.Wednesday;
        spawn.thursday = d.Thursday;
        spawn.friday = d.Friday;
        spawn.saturday = d.Saturday;
        spawn.rotation = d.Rotation;
        spawn.genPos = d.GenPos;
        // Actions cross over by number like the conditions above, and the points keep their order.
        for (const GM::WalkPoint& w : d.WalkPoints)
            spawn.walkPoints.push_back(
                {static_cast<GM::Authoring::CrowAction>(w.Action), w.WalkPoints});
        list->crowList.push_back(std::move(spawn));
    }
    return *list;
}

// The root is created even for an empty list, so the returned reference is to a real object.
engine::GameObject& LevelBuilder::AddSpawnPoints(engine::GameObject& level,
                                                 const MapCrowList& crows) {
    auto* root = engine::GameObject::Create("SpawnPoints", &level.transform());
    for (const CrowList& spawn : crows.crowList) {
        auto* point = engine::GameObject::Create(spawn.name, &root->transform());
        point->transform().SetPosition(spawn.genPos);
        point->transform().SetRotation(engine::Quaternion::Euler(spawn.rotation));
    }
    return *root;
}

}  // namespace world
