/*
 * Keeps one handler per message type in a fixed array indexed by the type's number. Setting,
 * querying and routing share the same index check, so a type outside the table is ignored when set
 * and logged when routed.
 */
#include "world/dispatch/message_routes.h"

#include <string>

#include "engine/core/log.h"

namespace world {

namespace {

// A negative type wraps to a huge unsigned index, so the callers' single upper-bound check rejects
// it too.
std::size_t IndexOf(MessageRoutes::EventTypesEnum type) {
    return static_cast<std::size_t>(static_cast<std::int32_t>(type));
}

}  // namespace

void MessageRoutes::SetRaw(EventTypesEnum type, Handler handler) {
    const std::size_t index = IndexOf(type);
    if (index >= handlers_.size())
        return;
    handlers_[index] = std::move(handler);
}

bool MessageRoutes::Has(EventTypesEnum type) const {
    const std::size_t index = IndexOf(type);
    return index < handlers_.size() && handlers_[index];
}

void MessageRoutes::Route(const std::shared_ptr<IMessageData>& message) const {
    if (!message)
        return;
    const EventTypesEnum type = message->Type();
    const std::size_t index = IndexOf(type);
    if (index >= handlers_.size() || !handlers_[index]) {
        engine::Log::Info(
            "RESPONSE MESSAGE TYPE NOT REGISTERED! " +
            std::string(ZOR::Mobile::Server::Shared::Enums::EventTypesEnumName(type)));
        return;
    }
    handlers_[index](message);
}

}  // namespace world
