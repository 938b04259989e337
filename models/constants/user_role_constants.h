#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ZOR::Mobile::Constants {

// Account role names and access-policy names.
struct UserRoleConstants {
    static constexpr std::string_view AdminRole = "Administrator";
    static constexpr std::string_view StaffRole = "Staff";
    static constexpr std::string_view PlayerRole = "Player";
    static constexpr std::string_view AdminAccess = "AdminAccess";
    static constexpr std::string_view StaffAccess = "StaffAccess";
    static constexpr std::string_view PlayerAccess = "PlayerAccess";

    // A fresh list on every call: Administrator, Staff, Player.
    static std::vector<std::string> GetApplicationRoles();
};

}  // namespace ZOR::Mobile::Constants
