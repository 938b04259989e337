#pragma once

#include <memory>
#include <vector>

#include "engine/core/data_asset.h"
#include "models/assets/mob_npc_object.h"
#include "models/data/json_property.h"

namespace ZOR::Mobile::GameModels {

// The monster and NPC database asset.
class MobNpcDatabaseObject : public engine::DataAsset {
public:
    using List = std::vector<std::shared_ptr<MobNpcObject>>;

    List mobNpcObject;

    // The kept list, built again from mobNpcObject when it is missing or empty.
    const List& GetMobNpcObjectList() const {
        if (kept_.empty())
            kept_ = mobNpcObject;
        return kept_;
    }

    // The data table carries the definitions twice; the second copy is what the server reads.
    static auto JsonProperties() {
        using Json::Member;
        using R = MobNpcDatabaseObject;
        return std::tuple{
            Member("mobNpcObject", &R::mobNpcObject),
            Json::Property<R>(
                "GetMobNpcObjectList", [](const R& r) { return r.GetMobNpcObjectList(); },
                [](R&, const List&) {})};
    }

private:
    mutable List kept_;  // never stored with the asset
};

}  // namespace ZOR::Mobile::GameModels
