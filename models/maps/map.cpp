/*
 * Builds a map's display text from its name and identifier.
 */
#include "models/maps/map.h"

namespace ZOR::Mobile::GameModels {

std::string Map::ToString() const {
    return MapName + " (" + MapMidSid.ToString() + ")";
}

}  // namespace ZOR::Mobile::GameModels
