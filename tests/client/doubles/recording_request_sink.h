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
    std::vector<std::shared_ptr<IMessageData>> sent;

    void SendMessage(const IMessageData& message) override {
        using namespace ZOR::Mobile::Server::Shared::Models::Requests;
        if (!(Keep<ItemSlotUpdateRequest>(message) || Keep<LockerItemSlotUpdateRequest>(message) ||
              Keep<PlayerRequireItemCombineRequest>(message) ||
              Keep<PlayerRequireItemSlotToFieldRequest>(message) ||
              Keep<PlayerRequireInventoryItemSplitRequest>(message) ||
              Keep<PlayerRequireFieldToInventoryRequest>(message) ||
              Keep<PlayerTradeTargetAnswerRequest>(message) ||
              Keep<PlayerTradeCancelRequest>(message) ||
              Keep<PlayerRequireBuyFromNpcRequest>(message) ||
              Keep<PlayerRequireSaleToNpcRequest>(message)))
            sent.push_back(nullptr);
    }

    // The only request sent, as its type; none when nothing or something else was sent.
    template <class M>
    const M* Only() const {
        return sent.size() == 1 ? dynamic_cast<const M*>(sent.front().get()) : nullptr;
    }

private:
    template <class M>
    bool Keep(const IMessageData& message) {
        const auto* typed = dynamic_cast<const M*>(&message);
        if (typed)
            sent.push_back(std::make_shared<M>(*typed));
        return typed != nullptr;
    }
};

}  // namespace doubles
