#include "models/constants/user_role_constants.h"

namespace ZOR::Mobile::Constants {

std::vector<std::string> UserRoleConstants::GetApplicationRoles() {
    return {std::string(AdminRole), std::string(StaffRole), std::string(PlayerRole)};
}

}  // namespace ZOR::Mobile::Constants
