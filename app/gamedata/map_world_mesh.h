#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/data_asset.h"
#include "engine/math/vector.h"
#include "models/data/json_property.h"

namespace app {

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

// The mesh component of a map's world object.
class MapWorldMesh : public engine::Component {
public:
    std::shared_ptr<MapMeshObject> mesh;
};

}  // namespace app
