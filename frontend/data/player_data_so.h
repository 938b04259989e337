#pragma once

#include <string>

#include "engine/core/data_asset.h"

namespace frontend {

// The login record, filled when the game connection opens after the web login. None of its
// fields is ever logged, shown or stored.
class PlayerDataSO : public engine::DataAsset {
public:
    std::string m_username;
    std::string m_password;
    std::string m_accessToken;
    std::string m_refreshToken;

    const std::string& username() const { return m_username; }
    void SetUsername(std::string value) { m_username = std::move(value); }
    const std::string& password() const { return m_password; }
    const std::string& getPassword() const { return m_password; }
    void SetPassword(std::string value) { m_password = std::move(value); }
    const std::string& accessToken() const { return m_accessToken; }
    const std::string& getAccessToken() const { return m_accessToken; }
    void SetAccessToken(std::string value) { m_accessToken = std::move(value); }
    const std::string& refreshToken() const { return m_refreshToken; }
    void SetRefreshToken(std::string value) { m_refreshToken = std::move(value); }
};

}  // namespace frontend
