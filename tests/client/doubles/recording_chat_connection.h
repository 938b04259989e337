/*
 * Stands in for the game connection and turns outgoing requests into text without sending them.
 * The concrete type decides the format, and the text is built during the call, so no reference to
 * the message is kept.
 */
#pragma once

#include <string>
#include <vector>

#include "models/enums/enum_names.h"
#include "protocol/messages/requests/chat_requests.h"
#include "protocol/messages/requests/game_master_requests.h"
#include "ui/hud/game_connection.h"

namespace doubles {

// Records each request as one line: chat lines with their fields, game-master requests with
// theirs, anything else by its type name.
class RecordingChatConnection : public ui::IGameConnection {
public:
    std::vector<std::string> sent;

    // Stays true even after Disconnect, which only adds a line.
    bool IsOpen() const override { return true; }
    void SendMessage(const IMessageData& message) override {
        namespace R = ZOR::Mobile::Server::Shared::Models::Requests;
        if (const auto* chat = dynamic_cast<const R::GeneralChatRequest*>(&message)) {
            sent.push_back(ZOR::Mobile::Enumerators::ToString(chat->ChatType) + " [" +
                           chat->Message.value_or("<none>") + "] to [" +
                           chat->TargetName.value_or("<none>") + "]" +
                           (chat->IsShout ? " shout" : ""));
        } else if (const auto* item = dynamic_cast<const R::GMGenerateItemRequest*>(&message)) {
            sent.push_back("GenerateItem " + item->ItemId.ToString() + " x" +
                           std::to_string(item->Quantity));
        } else {
            sent.push_back(ZOR::Mobile::Enumerators::ToString(message.Type()));
        }
    }
    void Disconnect() override { sent.push_back("Disconnect"); }
};

}  // namespace doubles
