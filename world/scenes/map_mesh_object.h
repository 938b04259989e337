#pragma once

#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/math/vector.h"
#include "models/data/json_property.h"

namespace world {

// Ground mesh data of a map in the object's local space, as a data asset.
class MapMeshObject : public engine::DataAsset {
public:
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<int> triangles;

    static auto JsonProperties() {
        using ZOR::Mobile::Json::Member;
        return std::tuple{Member("vertices", &MapMeshObject::vertices),
                          Member("normals", &MapMeshObject::normals),
                          Member("triangles", &MapMeshObject::triangles)};
    }
};

}  // namespace world
