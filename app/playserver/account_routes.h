#pragma once

#include <string>

#include "app/playserver/account_store.h"
#include "tests/standins/account_api_standin.h"

namespace app {

// Where a new character starts.
struct StartPlace {
    std::uint16_t map = 2;
    float x = 0, y = 0, z = 0;
};

// Serves the account web API under `base` ("/api") from the store: registration, login, the
// character list, creation and deletion, and token renewal; and the settings document (naming
// `version` as current) and the IP-echo text. Request bodies are never logged or kept.
void ServeAccountApi(standins::AccountApiStandin& api, AccountStore& store, const std::string& base,
                     const std::string& version, StartPlace start);

}  // namespace app
