/*
 * Builds a short label, leaving the identifier's form to SNativeID's own ToString.
 */
#include "models/definitions/crow.h"

namespace ZOR::Mobile::GameModels {

std::string Crow::ToString() const {
    return Name + " (" + Data.ToString() + ")";
}

}  // namespace ZOR::Mobile::GameModels
