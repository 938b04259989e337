#pragma once

#include <string_view>

namespace frontend {

// Whether a password or a token may travel to this address: over https, or over plain http
// to this machine only (the local stand-ins).
bool AllowsCredentials(std::string_view url);

}  // namespace frontend
