#pragma once

#include <string>

#include "engine/core/data_asset.h"
#include "models/assets/piece.h"
#include "models/data/json_property.h"

namespace ZOR::Mobile::GameModels {

// One wearable look piece of an item; templates and textures by resource path.
class SkinPieceObject : public engine::DataAsset {
public:
    GameModels::Piece piece = GameModels::Piece::PieceHead;
    GameModels::SlotBack slotBack = GameModels::SlotBack::slot_rhand;
    std::string skinMesh;
    bool used = false;  // shows the upgrade glow
    std::string material;
    std::string effectTexture;
    float power = 0;

    static auto JsonProperties() {
        using Json::Member;
        using R = SkinPieceObject;
        return std::tuple{
            Member("piece", &R::piece),       Member("slotBack", &R::slotBack),
            Member("skinMesh", &R::skinMesh), Member("used", &R::used),
            Member("material", &R::material), Member("effectTexture", &R::effectTexture),
            Member("power", &R::power)};
    }
};

}  // namespace ZOR::Mobile::GameModels
