#pragma once

#include "engine/core/data_asset.h"

namespace ZOR::Mobile::GameModels {

// Authoring placeholder for NPC actions; it has no members.
class NpcActionObject : public engine::DataAsset {};

}  // namespace ZOR::Mobile::GameModels
