/*
 * Loads the container list, rejecting the whole asset on the first bad entry, and builds
 * containers from it. Make relies on the checks in Load: it casts the type and resizes the slots
 * without testing them again.
 */
#include "items/containers/container_layout.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "models/assets/json_asset_loader.h"

namespace items {

std::shared_ptr<ContainerLayout> ContainerLayout::Load() {
    auto layout = ZOR::Mobile::GameModels::JsonAssetLoader::Load<ContainerLayout>(Path);
    std::set<std::string> names;
    for (const auto& setup : layout->containers) {
        const std::string& name = setup.name;
        if (!names.insert(name).second)
            throw std::runtime_error("The container '" + name + "' is listed twice.");
        // Tested as a plain number before Make casts it to the enum: 13 passes, while 14 and -1
        // are refused.
        if (setup.type < 0 || setup.type > static_cast<std::int32_t>(InterfaceType::LockerGuild))
            throw std::runtime_error("The container '" + name + "' has an unknown type.");
        if (setup.slots < 1 || setup.slots > MaxSlots)
            throw std::runtime_error("The container '" + name + "' has a slot count out of range.");
    }
    return layout;
}

std::shared_ptr<InventoryObject> ContainerLayout::Make(const std::string& name) const {
    auto container = std::make_shared<InventoryObject>();
    container->name = name;
    // Load keeps names unique, so the first match is the only one.
    auto it = std::find_if(containers.begin(), containers.end(),
                           [&](const ContainerSetup& c) { return c.name == name; });
    if (it != containers.end()) {
        container->type = static_cast<InterfaceType>(it->type);
        container->savePath = it->savePath;
        container->Container.Slots.resize(static_cast<std::size_t>(it->slots));
    }
    // Comes after the resize, so that it works on the final set of slots.
    container->Clear();
    return container;
}

}  // namespace items
