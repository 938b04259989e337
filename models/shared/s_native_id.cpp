/*
 * Formats an identifier as text; the empty one gives "65535/65535".
 */
#include "models/shared/s_native_id.h"

namespace ZOR::Mobile::GameModels {

std::string SNativeID::ToString() const {
    return std::to_string(MainId) + "/" + std::to_string(SubId);
}

}  // namespace ZOR::Mobile::GameModels
