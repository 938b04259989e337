#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

// The label markup: <color=#RRGGBB[AA]> or <color=name>, <size=N>, <b>, <i>, their closing
// tags, and the entities &lt; and &amp;. Anything else is shown as written.

// Makes outside text (other players, the server, web replies) show literally in a rich-text
// label: '<' and '&' become entities, so no tag in it is interpreted.
std::string EscapeMarkup(std::string_view text);

// One run of text with the style the markup gave it.
struct MarkupRun {
    std::string text;
    bool hasColor = false;
    Color color;
    float size = 0;  // 0: the label's own size
    bool bold = false;
    bool italic = false;
};

// Splits marked-up text into styled runs (entities decoded).
std::vector<MarkupRun> ParseMarkup(std::string_view text);
// The text a rich-text label shows: tags removed, entities decoded.
std::string StripMarkup(std::string_view text);

}  // namespace engine
