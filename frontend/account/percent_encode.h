#pragma once

#include <string>
#include <string_view>

namespace frontend {

// Percent-encodes every byte but the unreserved characters (A-Z a-z 0-9 - . _ ~), so the
// text is one path segment.
std::string PercentEncode(std::string_view text);

}  // namespace frontend
