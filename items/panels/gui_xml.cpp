/*
 * Fills values into message templates and keeps the shared GuiXML instance.
 */
#include "items/panels/gui_xml.h"

#include "engine/core/singleton.h"

namespace items {
namespace {

// Goes through the message once and never rescans an inserted value, so a value that itself holds
// "%s" stays as it is. The token must not be empty, or the search would not move on.
std::string ReplaceAll(std::string_view msg, std::string_view token, std::string_view value) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = msg.find(token); at != std::string_view::npos;
         at = msg.find(token, from)) {
        out.append(msg.substr(from, at - from));
        out.append(value);
        from = at + token.size();
    }
    out.append(msg.substr(from));
    return out;
}

}  // namespace

void GuiXML::Awake() {
    engine::KeepFirstInstance(instance, *this);
}

std::string GuiXML::PrintMsgText(std::string_view msg, std::string_view value) {
    return ReplaceAll(msg, "%s", value);
}

std::string GuiXML::PrintMsgTextNum(std::string_view msg, std::string_view value) {
    return ReplaceAll(msg, "%d", value);
}

}  // namespace items
