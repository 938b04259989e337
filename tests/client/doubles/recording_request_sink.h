/*
 * SendMessage offers the message to Keep for one known type after another, and the one that
 * matches stores a copy under its concrete type. Only and At then read the copies back by type. A
 * request type that must be readable in tests has to be listed here or in KeepTradeLockerUpgrade.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "items/containers/request_sink.h"
#include "protocol/messages/messages.h"

namespace doubles {

// Keeps a copy of every request the items send, in order.
class RecordingRequestSink : public engine::Component, public items::IRequestSink {
public:
    // Holds one entry per message; null marks a message of an unlisted type.
    std::vector<std::shared_ptr<IMessageData>> sent;

    void SendMessage(const IMessageData& message) override {
        using namespace ZOR::Mobile::Server::Shared::Models::Requests;
        // The || chain stops at the first match, so a message is stored once.
        if (!(Keep<ItemSlotUpdateRequest>(message) || Keep<LockerItemSlotUpdateRequest>(message) ||
              Keep<PlayerRequireItemCombineRequest>(message) ||
              Keep<PlayerRequireItemSlotToFieldRequest>(message) ||
              Keep<PlayerRequireInventoryItemSplitRequest>(message) ||
              Keep<PlayerRequireFieldToInventoryRequest>(message) ||
              Keep<PlayerTradeTargetAnswerRequest>(message) ||
              Keep<PlayerTradeCancelRequest>(message) ||
              Keep<PlayerRequireBuyFromNpcRequest>(message) ||
              Keep<PlayerRequireSaleToNpcRequest>(message) || KeepTradeLockerUpgrade(message)))
            sent.push_back(nullptr);
    }

    // The only request sent, as its type; none when nothing or something else was sent.
    template <class M>
    const M* Only() const {
        // Unlisted messages count too: one known request followed by an unlisted one makes the
        // size 2 and the result null.
        return sent.size() == 1 ? dynamic_cast<const M*>(sent.front().get()) : nullptr;
    }

    // The request sent at a position, as its type; none for another type or position.
    template <class M>
    const M* At(std::size_t position) const {
        // The bound is checked first, so a position past the end gives null. The pointer belongs
        // to sent and lasts as long as its entry.
        return position < sent.size() ? dynamic_cast<const M*>(sent[position].get()) : nullptr;
    }

private:
    bool KeepTradeLockerUpgrade(const IMessageData& message) {
        using namespace ZOR::Mobile::Server::Shared::Models::Requests;
        return Keep<PlayerTradeRequest>(message) || Keep<PlayerTradeLockRequest>(message) ||
               Keep<PlayerTradeAgreeRequest>(message) || Keep<PlayerTradeMoneyRequest>(message) ||
               Keep<PlayerTradeItemRegisterRequest>(message) ||
               Keep<PlayerTradeItemRemoveRequest>(message) ||
               Keep<PlayerRequireGetStorageRequest>(message) ||
               Keep<PlayerRequireStorageSaveMoneyRequest>(message) ||
               Keep<PlayerRequireStorageDrawMoneyRequest>(message) ||
               Keep<PlayerGrindingRegisterItemRequest>(message) ||
               Keep<PlayerGrindingRequest>(message) || Keep<PlayerGrindingCancelRequest>(message);
    }

    template <class M>
    bool Keep(const IMessageData& message) {
        // The cast finds the concrete type, which the copy needs: the interface alone does not
        // tell which fields to copy.
        const auto* typed = dynamic_cast<const M*>(&message);
        if (typed)
            sent.push_back(std::make_shared<M>(*typed));
        // The result tells the chain whether to go on.
        return typed != nullptr;
    }
};

}  // namespace doubles
