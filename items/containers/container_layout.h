#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/data_asset.h"
#include "items/containers/inventory_object.h"
#include "models/data/json_property.h"

namespace items {

// One container's editor data.
struct ContainerSetup {
    std::string name;       // the holder's field
    std::int32_t type = 0;  // InterfaceType value
    std::string savePath;
    std::int32_t slots = static_cast<std::int32_t>(Inventory::DefaultSlots);

    static auto JsonProperties() {
        using R = ContainerSetup;
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("name", &R::name), Member("type", &R::type),
                          Member("savePath", &R::savePath), Member("slots", &R::slots)};
    }
};

// The item containers' data assets, "_ZORClient/Data/Frontend/Containers.json": one entry per
// field of the container holder:
//   { "containers": [ { "name": "inventory", "type": 0, "savePath": "/inventory.save",
//                       "slots": 24 }, ... ] }
// type is the container's number (0..13), slots its slot count (1..256); names are unique.
class ContainerLayout : public engine::DataAsset {
public:
    static constexpr const char* Path = "_ZORClient/Data/Frontend/Containers";
    static constexpr std::int32_t MaxSlots = 256;

    std::vector<ContainerSetup> containers;

    // Throws std::runtime_error when the asset is missing or does not fit.
    static std::shared_ptr<ContainerLayout> Load();

    // A fresh container of that name, or one of 24 empty slots when the layout lacks it.
    std::shared_ptr<InventoryObject> Make(const std::string& name) const;

    static auto JsonProperties() {
        using R = ContainerLayout;
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("containers", &R::containers)};
    }
};

}  // namespace items
